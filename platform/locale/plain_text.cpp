/*
 * Cuts, joins and trims text, and reads truth values from it. `Replace` joins the pieces that
 * `Split` finds, so matches are taken from left to right without overlap.
 */
#include "platform/locale/plain_text.h"

#include <algorithm>
#include <cctype>

namespace plain_text {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at the start forever without using up any text, so the whole
  // text becomes the one piece.
  while (!separator.empty()) {
    const std::size_t end = text.find(separator);
    if (end == text.npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  const std::vector<std::string> pieces = Split(text, from);
  std::string joined = pieces.front();
  for (std::size_t index = 1; index < pieces.size(); ++index) joined.append(to).append(pieces[index]);
  return joined;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // The result is a view into the caller's text and must not outlive it.
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::optional<bool> ParseBool(std::string_view text) {
  std::string word(Trim(text));
  // `tolower` is undefined for negative values, hence the unsigned letter.
  std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace plain_text
