/*
 * Converts between XML text and a tree of Elements by way of pugixml. Parse loads the document,
 * insists on a single root and copies it recursively; Write builds a library document, saves it as
 * UTF-8 and then escapes what is not ASCII.
 */
#include "platform/storage/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace xml {
namespace {

/// Elements are read recursively, so a hostile document must not choose the depth.
constexpr int kMaxDepth = 200;

// The root has depth 0, so 201 levels pass and the next one throws.
Element Read(pugi::xml_node node, int depth) {
  if (depth > kMaxDepth) throw std::runtime_error("The XML document is nested too deeply");
  Element element{.name = node.name()};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(Read(child, depth + 1));
    } else {
      // Pieces of text around child elements are joined: x, a child, then y gives the text xy, and
      // the child's place between them is lost.
      element.text += child.value();
    }
  }
  return element;
}

/// The library would silently drop a zero byte's tail and bytes that are not UTF-8.
const char* Writable(const std::string& text) {
  // The trip to wide characters and back exposes both losses: a, a zero byte and b come back as
  // just a, which differs from the original.
  if (pugi::as_utf8(pugi::as_wide(text.c_str())) != text) {
    throw std::runtime_error("XML cannot hold a text with a zero byte or bytes that are not UTF-8");
  }
  return text.c_str();
}

void Append(pugi::xml_node parent, const Element& element) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = Writable(value);
  // Text goes before the children, whatever the order in a parsed source. Empty text adds no node.
  if (!element.text.empty()) node.text() = Writable(element.text);
  for (const Element& child : element.children) Append(node, child);
}

std::string ToAscii(const std::string& document) {
  std::string ascii;
  for (const wchar_t character : pugi::as_wide(document)) {
    // A reader turns a bare carriage return into a line feed.
    if (character > 0x7f || character == L'\r') {
      // For example, é becomes &#xE9; and a carriage return becomes &#xD;.
      ascii += fmt::format("&#x{:X};", static_cast<unsigned>(character));
    } else {
      ascii += static_cast<char>(character);
    }
  }
  return ascii;
}

}  // namespace

const Element* Element::Child(std::string_view childName) const {
  // The result points into children, so it holds only until that vector changes.
  const auto found = std::ranges::find(children, childName, &Element::name);
  return found == children.end() ? nullptr : &*found;
}

Element Parse(std::string_view document) {
  pugi::xml_document parsed;
  // The extra flag keeps white space that is an element's whole content, while indentation between
  // elements is still dropped.
  const pugi::xml_parse_result result = parsed.load_buffer(
      document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) {
    throw std::runtime_error(
        fmt::format("Malformed XML at byte {}: {}", result.offset, result.description()));
  }
  // The default flags drop the declaration, comments and document type, so a second node here is a
  // second root.
  if (parsed.first_child() != parsed.last_child())
    throw std::runtime_error("Malformed XML: more than one root");
  return Read(parsed.document_element(), 0);
}

std::string Write(const Element& root, const std::string& encoding) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = encoding.c_str();
  Append(document, root);

  std::ostringstream text;
  // Must be UTF-8 whatever the declaration names, because ToAscii decodes it as such.
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return ToAscii(text.str());
}

}  // namespace xml
