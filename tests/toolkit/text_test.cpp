/*
 * Checks the CSV reader, the formatting of seconds as minutes, and the removal of spaces. The CSV
 * tests go from raw rows through rows found by key to structs filled by header name, for which
 * Describe supplies the names of members and enumeration values. The reader knows no quoting: the
 * chosen separator character stands for a comma inside a field and is replaced after splitting.
 */
#include "tests/support/engine_test.h"
#include "toolkit/text/clean_string.h"
#include "toolkit/text/csv_reader.h"
#include "toolkit/text/time_string.h"

namespace {

using CsvTest = EngineTest;
using TextToolsTest = EngineTest;
using VEKT::CSVReader;
using Table = std::vector<Lines>;

enum class Size { Small, Large };

constexpr auto Describe(Type<Size>) {
  return Description("Size", Member{"Small", Size::Small}, Member{"Large", Size::Large});
}

struct Prop {
  int count = -1;
  Size size = Size::Small;
  std::string title;
  float weight = 0;
};

constexpr auto Describe(Type<Prop>) {
  return Description("Prop", Member{"count", &Prop::count}, Member{"size", &Prop::size},
                     Member{"title", &Prop::title}, Member{"weight", &Prop::weight});
}

// Strips the rows down to their fields for comparison. The separator is a char16_t, so signs
// outside ASCII such as ¦ and € fit as well.
Table Read(const char* text, char16_t comma, bool keepHeader) {
  Table table;
  for (const auto& row : CSVReader::ReadCSVAsset(TextAsset(text), comma, keepHeader)) {
    table.push_back(row.fields);
  }
  return table;
}

TEST_F(CsvTest, SplitsAtLineFeedsAndCommasAndNowhereElse) {
  // A line feed at the end opens one more row, which holds a single empty field.
  EXPECT_EQ(Read("a,b\nc,d\n", u',', true), (Table{{"a", "b"}, {"c", "d"}, {""}}));
  // Only the line feed splits, so the carriage return stays in the last field.
  EXPECT_EQ(Read("h\r\nx|y\r\n", u'|', false), (Table{{"x,y\r"}, {""}}));
  EXPECT_EQ(Read(",,\n\"a, b\"", u'|', true), (Table{{"", "", ""}, {"\"a", " b\""}}));
  EXPECT_EQ(Read("a¦b€c", u'¦', true), Table{{"a,b€c"}});
  EXPECT_EQ(Read("a¦b€c", u'€', true), Table{{"a¦b,c"}});
  EXPECT_EQ(Read("only a header", u',', false), Table{});
}

TEST_F(CsvTest, TheKeyedReadRefusesRepeatedKeysAndShortRows) {
  // Keys are compared after the replacement, hence "a,b" and not "a|b".
  EXPECT_EQ(CSVReader::ReadCSVAsset(TextAsset("h\n1,a|b\n2,c"), 1, u'|').at("a,b").fields[0], "1");
  EXPECT_THROW(CSVReader::ReadCSVAsset(TextAsset("h\nk,1\nk,2"), 0, u','), std::invalid_argument);
  // The row after the final line feed has one empty field and therefore no column 1 to use as a
  // key.
  EXPECT_THROW(CSVReader::ReadCSVAsset(TextAsset("h\nk,1\n"), 1, u','), std::out_of_range);
  EXPECT_THROW(CSVReader::ReadCSVAsset(TextAsset("h\nk,1"), -1, u','), std::out_of_range);
}

TEST_F(CsvTest, TheComponentLogsAResourceOrSaysThatItIsMissing) {
  resources::Add<TextAsset>("props", "header\na,b\nc");
  Spawn<CSVReader>([](CSVReader& reader) { reader.path = "props"; });
  Spawn<CSVReader>([](CSVReader& reader) { reader.path = "nothing"; });
  RunFrames();
  EXPECT_EQ(TakeInfo(), (Lines{"#a #b ", "#c "}));
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(CsvTest, TheParserFillsFieldsByTheirHeader) {
  // The five elements are replaced, not added to: two rows leave two.
  std::vector<Prop> props(5);
  CSVReader::Parse_toClassWithBasicConstructor(
      props, TextAsset("title,Count,count,size\na|b,9, +3 ,Large\n c,9,many,1"));
  ASSERT_EQ(props.size(), 2);
  EXPECT_TRUE(props[0].title == "a,b" && props[0].count == 3 && props[0].size == Size::Large);
  EXPECT_TRUE(props[1].title == " c" && props[1].count == 0 && props[1].size == Size::Large);
}

TEST_F(CsvTest, AFailedParseLeavesTheEarlierColumnsFilled) {
  // The failures are an enumeration name in the wrong case, a float member, and a row without its
  // second field. Filling goes column by column, so count is already set in both elements.
  for (const char* text : {"count,size\n1,Small\n2,large", "count,weight\n1,1\n2,2", "count,title\n1,a\n2"}) {
    std::vector<Prop> props;
    EXPECT_THROW(CSVReader::Parse_toClassWithBasicConstructor(props, TextAsset(text)), std::logic_error);
    EXPECT_EQ(props.at(1).count, 2) << text;
  }
}

TEST_F(TextToolsTest, SecondsBecomeMinutesAndTwoDigitsOverTheWholeRangeOfFloats) {
  // Halves round to the even number: 2.5 gives 2, but 59.5 gives 60 and carries into the minute.
  // Negative values and NAN give zero, 2147483648 lies just past int, and infinity is taken as the
  // largest float.
  const std::pair<float, const char*> cases[] = {
      {75.4f, "1:15"},
      {3600, "60:00"},
      {-3, "0:00"},
      {2.5f, "0:02"},
      {59.5f, "1:00"},
      {NAN, "0:00"},
      {-INFINITY, "0:00"},
      {2147483648.f, "35791394:08"},
      {1e10f, "166666666:40"},
      {INFINITY, "5671372443975480996861736391408615424:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeString::FromSeconds_0toMAX(seconds), text);
}

TEST_F(TextToolsTest, CleaningRemovesOnlySpaces) {
  EXPECT_EQ(CleanString::CleanWhiteSpace(" a b\tc "), "ab\tc");
  EXPECT_EQ(TakeInfo(), Lines{"ab\tc"});
  // The second and third arguments are joined and compared with the first; a mere common
  // beginning, as in the next line, is not enough.
  EXPECT_TRUE(CleanString::Compare("Level7", "Level", "7"));
  EXPECT_FALSE(CleanString::Compare("Lev", "Level", ""));
}

}  // namespace
