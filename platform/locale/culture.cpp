/*
 * Takes the decimal sign and the date pattern from the C library's locale data, and leaves the
 * defaults of `Culture` wherever it finds nothing it knows.
 */
#include "platform/locale/culture.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

namespace {

/// Reads a `strftime` pattern such as "%d.%m.%Y".
void ReadDatePattern(std::string_view pattern, Culture& culture) {
  // Only the first field decides, so a pattern that starts with the month keeps the default order.
  if (pattern.starts_with("%d") || pattern.starts_with("%e")) culture.dateOrder = DateOrder::DayMonthYear;
  if (pattern.starts_with("%Y") || pattern.starts_with("%y")) culture.dateOrder = DateOrder::YearMonthDay;
  const size_t separator = pattern.find_first_of("/.-");
  if (separator != pattern.npos) culture.dateSeparator = pattern[separator];
}

}  // namespace

Culture Culture::OfSystem() {
  Culture culture;
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", nullptr);
  if (!locale) return culture;
  if (*nl_langinfo_l(RADIXCHAR, locale) == ',') culture.decimalSeparator = ',';
  ReadDatePattern(nl_langinfo_l(D_FMT, locale), culture);
  // The strings read above belong to the locale, so it is freed only after their characters are
  // copied.
  freelocale(locale);
  return culture;
}
