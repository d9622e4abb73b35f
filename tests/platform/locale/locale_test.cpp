/*
 * Checks how numbers and moments are written and read under three cultures that differ in decimal
 * separator, date order and date separator. The number tests compare fixed texts; the date tests
 * also send each text back through the parser, so writing and reading must agree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/locale/date_time.h"
#include "platform/locale/number_text.h"

namespace {

// The defaults are a decimal point and month/day/year with slashes.
constexpr Culture kPoint;
constexpr Culture kComma{.decimalSeparator = ',', .dateOrder = DateOrder::DayMonthYear, .dateSeparator = '.'};
constexpr Culture kYearFirst{.dateOrder = DateOrder::YearMonthDay, .dateSeparator = '-'};

TEST(NumberText, WritesEachFormat) {
  // Halves round away from zero, so 0.5 gives 1 and -2.5 gives -3. The double nearest to 1.005
  // lies just below it, yet 1.01 is expected, so rounding must go by the decimal digits. A value
  // that rounds to zero loses its minus sign, and two decimals leave out a lone zero before the
  // separator.
  const struct {
    double value;
    const char *general, *whole, *twoDecimals;
  } cases[] = {
      {0, "0", "0", ".00"},
      {0.5, "0.5", "1", ".50"},
      {-2.5, "-2.5", "-3", "-2.50"},
      {1.005, "1.005", "1", "1.01"},
      {999.9995, "999.9995", "1000", "1000.00"},
      {-0.00001, "-1E-05", "0", ".00"},
      {1.0 / 3, "0.333333333333333", "0", ".33"},
      {1e15, "1E+15", "1000000000000000", "1000000000000000.00"},
      {-INFINITY, "-Infinity", "-Infinity", "-Infinity"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(number_text::General(each.value, kPoint), each.general);
    EXPECT_EQ(number_text::Fixed(each.value, 0, kPoint), each.whole);
    EXPECT_EQ(number_text::TwoDecimals(each.value, kPoint), each.twoDecimals);
  }
  // Widened to a double, 4.9f is about 4.9000001, so a float has to be written with a float's
  // precision.
  EXPECT_EQ(number_text::General(4.9f, kComma), "4,9");
  EXPECT_EQ(number_text::Fixed(0.25, 1, kComma), "0,3");
}

TEST(NumberText, ReadsEitherSeparatorAndNothingButANumber) {
  for (const char* text : {"2.5", "2,5", " +2.5\r", "25E-01"})
    EXPECT_EQ(number_text::Parse(text), 2.5) << text;
  // Two different separators in one text are refused, and so is a value too large for a double.
  for (const char* text : {"", " ", "two", "2.5x", "1,000.5", "+-1", "1E+999"}) {
    EXPECT_FALSE(number_text::Parse(text)) << text;
  }
}

TEST(DateTime, CountsTicksFromTheYearOne) {
  const DateTime newYear = *DateTime::From({2020, 1, 1});
  EXPECT_EQ(newYear.Ticks(), 637'134'336'000'000'000);
  // 59 days after the first of January is the 29th of February in a leap year, and 125 minutes
  // make 02:05.
  const DateTime later = newYear + TimeSpan::FromMinutes(59 * 24 * 60 + 125);
  EXPECT_EQ(later.Calendar(), (CalendarTime{2020, 2, 29, 2, 5}));
  EXPECT_EQ((newYear - later).TotalMinutes(), -85'085);
  // A sum beyond the calendar stops at its last second instead of overflowing.
  EXPECT_EQ((later + TimeSpan::FromSeconds(1e30)).Calendar(), (CalendarTime{9999, 12, 31, 23, 59, 59}));
  EXPECT_FALSE(DateTime::FromTicks(-1));
}

TEST(DateTime, ReadsBackItsTextInEveryCulture) {
  const DateTime moment = *DateTime::From({2021, 3, 4, 18, 5, 9});
  for (const auto& [culture, text] : {std::pair{kPoint, "3/4/2021 18:05:09"},
                                      {kComma, "04.03.2021 18:05:09"},
                                      {kYearFirst, "2021-03-04 18:05:09"}}) {
    EXPECT_EQ(moment.ToText(culture), text);
    EXPECT_EQ(DateTime::Parse(text, culture), moment);
    EXPECT_EQ(DateTime::Parse(DateTime().ToText(culture), culture), DateTime());
  }
  EXPECT_EQ(DateTime::Parse("3/4/2021 6:05:09 PM", kPoint), moment);
  for (const char* text : {"", "soon", "2/30/2021", "1/1/2021 24:00:00", "1/1/99999999999", "1/1/2021 5"}) {
    EXPECT_FALSE(DateTime::Parse(text, kPoint)) << text;
  }
}

}  // namespace
