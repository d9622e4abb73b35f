/*
 * Splits table text into rows of fields, and can index those rows by one column. The overloads
 * with a key index read the rows without their header through the plain overloads, then hand them
 * to `ByKey`. On its first frame the component logs its own table the same way.
 */
#include "toolkit/text/csv_reader.h"

#include <utility>

#include "platform/engine/console.h"

namespace VEKT {
namespace {

// Gives one to three bytes by the size of the character: 0xA7 is below 0x800, so it becomes 0xC2
// 0xA7.
std::string ToUtf8(char16_t character) {
  const auto tail = [=](int shift) { return static_cast<char>(0x80 | (character >> shift & 0x3f)); };
  if (character < 0x80) return {static_cast<char>(character)};
  if (character < 0x800) return {static_cast<char>(0xc0 | character >> 6), tail(0)};
  return {static_cast<char>(0xe0 | character >> 12), tail(6), tail(0)};
}

CSVReader::RowsByKey ByKey(const CSVReader::Rows& rows, int keyIndex) {
  CSVReader::RowsByKey byKey;
  for (const CSVRow& row : rows) {
    // `at` throws for a row without that column, which includes the empty row after a final line
    // feed.
    const std::string& key = row.fields.at(keyIndex);
    if (!byKey.emplace(key, row).second) throw std::invalid_argument("Two rows have the key \"" + key + '"');
  }
  return byKey;
}

}  // namespace

CSVRow::CSVRow(std::vector<std::string> splitFields, char16_t commaSubstitute)
    : fields(std::move(splitFields)) {
  const std::string substitute = ToUtf8(commaSubstitute);
  // This runs after the split, so a restored comma cannot divide a field: with '|' as substitute,
  // "a|b,c" gives "a,b" and "c".
  for (std::string& field : fields) field = plain_text::Replace(field, substitute, ",");
}

CSVReader::Rows CSVReader::ReadCSVAsset(const TextAsset& csvAsset, char16_t commaCharacter, bool keepHeader) {
  const std::vector<std::string> lines = plain_text::Split(csvAsset.text, "\n");
  Rows rows;
  for (std::size_t line = keepHeader ? 0 : 1; line < lines.size(); ++line) {
    rows.emplace_back(plain_text::Split(lines[line], ","), commaCharacter);
  }
  return rows;
}

CSVReader::RowsByKey CSVReader::ReadCSVAsset(const TextAsset& csvAsset, int keyIndex,
                                             char16_t commaCharacter) {
  return ByKey(ReadCSVAsset(csvAsset, commaCharacter, false), keyIndex);
}

CSVReader::Rows CSVReader::ReadFromResource(std::string_view path, char16_t commaCharacter) {
  const Ref<TextAsset> asset = resources::Load<TextAsset>(path);
  if (asset) return ReadCSVAsset(*asset, commaCharacter, false);
  console::Error("There is no table called \"{}\"", path);
  return {};
}

CSVReader::RowsByKey CSVReader::ReadFromResource(std::string_view path, int keyIndex,
                                                 char16_t commaCharacter) {
  // A missing resource gives no rows, and so an empty map.
  return ByKey(ReadFromResource(path, commaCharacter), keyIndex);
}

void CSVReader::OnFirstFrame() {
  for (const CSVRow& row : ReadFromResource(path, commaCharacter)) {
    std::string line;
    for (const std::string& field : row.fields) line += '#' + field + ' ';
    console::Info("{}", line);
  }
}

}  // namespace VEKT
