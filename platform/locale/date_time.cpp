/*
 * Converts between ticks, calendar fields and text. `Parse` splits a text into numbers, puts the
 * date in order and leaves the range checks to `From`; `Calendar` is the way back, and `ToText`
 * builds on it. `From`, `FromTicks` and `+` hold the count between 0 and `kLastTick`, which the
 * calendar conversion relies on.
 */
#include "platform/locale/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace {

namespace chrono = std::chrono;
using TickDuration = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(kLastYear + 1) / 1 / 1;
constexpr std::int64_t kLastTick = TickDuration(kDayAfterLast - kFirstDay).count() - 1;

bool IsWithin(int value, int lowest, int highest) {
  return value >= lowest && value <= highest;
}

/// The whole numbers between the separators of `text`; none at all if it holds anything else.
std::vector<int> ReadNumbers(std::string_view text) {
  constexpr std::string_view kSeparators = " /.-:";
  std::vector<int> numbers;
  // "1/31/2020 18:05:00" gives 1, 31, 2020, 18, 5 and 0. A minus is skipped as a separator, so no
  // number is negative. A letter, or a number too big for an int, empties the result, which
  // `Parse` then refuses by its count.
  for (size_t at = 0; (at = text.find_first_not_of(kSeparators, at)) != text.npos;) {
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
    if (result.ec != std::errc()) return {};
    at = result.ptr - text.data();
  }
  return numbers;
}

CalendarTime ArrangeDate(int first, int second, int third, DateOrder order) {
  // A year is known by its size, whichever culture wrote it.
  constexpr int kLastDay = 31;
  // A first number above 31 can only be the year, so "2020-1-31" is read alike in each culture.
  // Smaller years depend on the order of the culture.
  if (first > kLastDay) return {first, second, third};
  if (order == DateOrder::DayMonthYear) return {third, second, first};
  // When the last number is too big for a day, the text is not year first after all and is read as
  // month, day, year.
  if (order == DateOrder::YearMonthDay && third <= kLastDay) return {first, second, third};
  return {third, first, second};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // NaN would pass through the clamp, and rounding it gives no defined number.
  if (std::isnan(seconds)) return {};
  constexpr auto kLongest = static_cast<double>(kLastTick);
  // The clamp comes before the rounding because a double beyond the 64-bit range cannot be rounded
  // to an integer. The limit is the whole span of supported years, in either direction.
  return {std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest))};
}

std::optional<DateTime> DateTime::From(CalendarTime time) {
  // The ranges are checked on the plain ints, since the chrono types for month and day need not
  // preserve large values. What remains, such as 31 April, is caught by `ok` below.
  if (!IsWithin(time.year, 1, kLastYear) || !IsWithin(time.month, 1, 12) || !IsWithin(time.day, 1, 31) ||
      !IsWithin(time.hour, 0, 23) || !IsWithin(time.minute, 0, 59) || !IsWithin(time.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(time.year) / time.month / time.day;
  if (!date.ok()) return std::nullopt;
  const auto timeOfDay =
      chrono::hours(time.hour) + chrono::minutes(time.minute) + chrono::seconds(time.second);
  return DateTime(TickDuration(chrono::sys_days(date) - kFirstDay + timeOfDay).count());
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kLastTick) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const Culture& culture) {
  const bool isAfternoon = text.ends_with("PM");
  const bool isTwelveHour = isAfternoon || text.ends_with("AM");
  if (isTwelveHour) text.remove_suffix(2);

  std::vector<int> numbers = ReadNumbers(text);
  // Three numbers are a date alone, five lack the seconds and six are complete. The resize fills
  // the missing ones with 0, so a date alone means midnight.
  if (numbers.size() != 3 && numbers.size() != 5 && numbers.size() != 6) return std::nullopt;
  numbers.resize(6);
  if (isTwelveHour && numbers[3] > 12) return std::nullopt;

  CalendarTime time = ArrangeDate(numbers[0], numbers[1], numbers[2], culture.dateOrder);
  // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and 6 PM
  // is 18.
  time.hour = isTwelveHour ? numbers[3] % 12 + (isAfternoon ? 12 : 0) : numbers[3];
  time.minute = numbers[4];
  time.second = numbers[5];
  return From(time);
}

DateTime DateTime::OfSystem() {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The local breakdown serves only for its offset from UTC, daylight saving included. Adding that
  // to `now` keeps the fractions of a second, which `std::tm` does not hold.
  const auto localNow = chrono::floor<TickDuration>(now) + chrono::seconds(local.tm_gmtoff);
  return DateTime((localNow - kFirstDay).count());
}

CalendarTime DateTime::Calendar() const {
  const auto days = chrono::floor<chrono::days>(TickDuration(_ticks));
  const chrono::year_month_day date(kFirstDay + days);
  const chrono::hh_mm_ss clock(TickDuration(_ticks) - days);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

std::string DateTime::ToText(const Culture& culture) const {
  const CalendarTime time = Calendar();
  // The arguments are year, month, day and separator, in that order. Only the month-first form
  // leaves out leading zeros: "1/31/2020", but "31.01.2020".
  const char* datePattern = "{1}{3}{2}{3}{0:04}";
  if (culture.dateOrder == DateOrder::DayMonthYear) datePattern = "{2:02}{3}{1:02}{3}{0:04}";
  if (culture.dateOrder == DateOrder::YearMonthDay) datePattern = "{0:04}{3}{1:02}{3}{2:02}";
  return fmt::format(fmt::runtime(datePattern), time.year, time.month, time.day, culture.dateSeparator) +
         fmt::format(" {:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The span is clamped rather than the sum, because the sum itself could overflow.
  return DateTime(_ticks + std::clamp(span.ticks, -_ticks, kLastTick - _ticks));
}
