#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/text_asset.h"
#include "platform/locale/plain_text.h"
#include "platform/scene/component.h"
#include "toolkit/reflection/members.h"

namespace VEKT {

/// One line of a table.
struct CSVRow {
  /// Turns every `commaSubstitute` in the fields back into a comma.
  CSVRow(std::vector<std::string> splitFields, char16_t commaSubstitute);

  std::vector<std::string> fields;
};

/// Reads comma-separated tables. Placed in a scene, it logs the table named by `path` on its first frame.
///
/// Lines end at line feeds only and fields at every comma: nothing is quoted or trimmed, and an empty line is
/// a row with one empty field. A comma inside a field is written as `commaCharacter`.
class CSVReader final : public Component {
 public:
  using Rows = std::vector<CSVRow>;
  using RowsByKey = std::map<std::string, CSVRow>;

  std::string path;
  char16_t commaCharacter = u',';

  static Rows ReadCSVAsset(const TextAsset& csvAsset, char16_t commaCharacter, bool keepHeader);
  /// The rows below the header by their field `keyIndex`. Throws on a repeated key or a row that is too
  /// short.
  static RowsByKey ReadCSVAsset(const TextAsset& csvAsset, int keyIndex, char16_t commaCharacter);

  // The same for a resource, without its header. A missing one logs an error and has no rows.

  static Rows ReadFromResource(std::string_view path, char16_t commaCharacter);
  static RowsByKey ReadFromResource(std::string_view path, int keyIndex, char16_t commaCharacter);

  /// Makes `targetList` one object a row, from a table whose header names the fields of `T`; '|' stands for a
  /// comma. Integers, enumerations and texts can be filled. It goes column by column, and throws at any other
  /// field, an unknown enumeration value or a row that is too short.
  template <Described T>
  static void Parse_toClassWithBasicConstructor(std::vector<T>& targetList, const TextAsset& csvAsset) {
    const Rows rows = ReadCSVAsset(csvAsset, u'|', true);
    const std::vector<std::string>& header = rows.front().fields;
    targetList.clear();
    targetList.resize(rows.size() - 1);
    for (std::size_t column = 0; column < header.size(); ++column) {
      reflection::ForEachMember<T>([&](std::string_view name, auto field) {
        if (name != header[column]) return;
        for (std::size_t row = 1; row < rows.size(); ++row) {
          Fill(targetList[row - 1].*field, rows[row].fields.at(column));
        }
      });
    }
  }

  void OnFirstFrame() override;

 private:
  template <class Field>
  static void Fill(Field& field, const std::string& text) {
    if constexpr (std::is_same_v<Field, int>) {
      field = plain_text::ParseNumber<int>(text).value_or(0);
    } else if constexpr (std::is_enum_v<Field>) {
      const auto value = reflection::ValueNamed<Field>(plain_text::Trim(text));
      if (!value) throw std::invalid_argument("No value of the enumeration is called \"" + text + '"');
      field = *value;
    } else if constexpr (std::is_same_v<Field, std::string>) {
      field = text;
    } else {
      throw std::invalid_argument("unsupported format in parser!");
    }
  }
};

/// Downloading tables is a job for content tools, so a game finds nothing to call here.
class CSVDownloader {};

}  // namespace VEKT
