#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/locale/culture.h"

/// A length of time in ticks of 100 nanoseconds; it may be negative.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  std::int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }

  auto operator<=>(const TimeSpan&) const = default;
};

/// What a calendar and a 24-hour clock show. Months and days count from 1.
struct CalendarTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const CalendarTime&) const = default;
};

/// A date and time in the years 1 to 9999, without a time zone.
class DateTime {
 public:
  /// The start of the year 1.
  DateTime() = default;

  /// Nothing if no such moment exists, as on 30 February.
  static std::optional<DateTime> From(CalendarTime time);
  static std::optional<DateTime> FromTicks(std::int64_t ticks);

  /// Reads what `ToText` writes, with any date separator; the time of day may be left out or end in AM or PM.
  static std::optional<DateTime> Parse(std::string_view text, const Culture& culture);

  /// The operating system's local time. Scripts ask the device instead, whose clock a test can set.
  static DateTime OfSystem();

  /// Ticks of 100 nanoseconds since the start of the year 1.
  std::int64_t Ticks() const { return _ticks; }

  CalendarTime Calendar() const;

  /// The general form, a short date and a long time: "1/31/2020 18:05:00".
  std::string ToText(const Culture& culture) const;

  /// The moment `span` later, held within the years 1 to 9999.
  DateTime operator+(TimeSpan span) const;
  TimeSpan operator-(DateTime earlier) const { return {_ticks - earlier._ticks}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

  std::int64_t _ticks = 0;
};
