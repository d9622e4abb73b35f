#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// XML documents of nested elements. Texts are UTF-8 in memory. Every failure throws a `std::runtime_error`.
namespace xml {

struct Element {
  /// The first child of that name, or null.
  const Element* Child(std::string_view childName) const;

  std::string name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
};

/// The document's root element.
Element Parse(std::string_view document);

/// An indented document whose declaration names `encoding`.
///
/// It is pure ASCII whatever the name: other letters become numeric character references.
std::string Write(const Element& root, const std::string& encoding);

}  // namespace xml
