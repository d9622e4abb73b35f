/*
 * Removes spaces from text, and matches a text against a prefix and a remainder.
 */
#include "toolkit/text/clean_string.h"

#include "platform/engine/console.h"

namespace CleanString {

std::string CleanWhiteSpace(std::string_view s) {
  std::string clean(s);
  std::erase(clean, ' ');
  console::Info("{}", clean);
  return clean;
}

bool Compare(std::string_view og, std::string_view header_ontarget, std::string_view target) {
  // Testing the prefix first keeps `substr` within range.
  return og.starts_with(header_ontarget) && og.substr(header_ontarget.size()) == target;
}

}  // namespace CleanString
