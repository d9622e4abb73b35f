#pragma once

#include <string>
#include <string_view>

namespace CleanString {

/// `s` without its spaces; tabs and line breaks stay. The result is also written to the console.
std::string CleanWhiteSpace(std::string_view s);

/// True when `og` is `header_ontarget` followed by `target`.
bool Compare(std::string_view og, std::string_view header_ontarget, std::string_view target);

}  // namespace CleanString
