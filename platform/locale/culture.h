#pragma once

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

/// How the player's part of the world writes numbers and dates.
struct Culture {
  char decimalSeparator = '.';
  DateOrder dateOrder = DateOrder::MonthDayYear;
  char dateSeparator = '/';

  /// The culture that the operating system is set to, or the default one if it names none.
  static Culture OfSystem();
};
