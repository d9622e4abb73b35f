#pragma once

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/locale/plain_text.h"
#include "platform/storage/xml.h"
#include "toolkit/reflection/members.h"

/// How a value looks in XML: an element for each field, named like it, and for each item of a list, named
/// after its type. Reading skips unknown elements and leaves fields without one as they are.
namespace xml_form {

/// The name of a type that is written as one text; empty for other types.
template <class T>
inline constexpr std::string_view kScalarName;
template <>
inline constexpr std::string_view kScalarName<bool> = "boolean";
template <>
inline constexpr std::string_view kScalarName<int> = "int";
template <>
inline constexpr std::string_view kScalarName<std::int64_t> = "long";
template <>
inline constexpr std::string_view kScalarName<float> = "float";
template <>
inline constexpr std::string_view kScalarName<double> = "double";
template <>
inline constexpr std::string_view kScalarName<std::string> = "string";

template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

/// True for flags, numbers, texts, types that list their members, and lists of any of these.
template <class T>
constexpr bool IsSerializable() {
  if constexpr (List<T>) return IsSerializable<typename T::value_type>();
  return Described<T> || !kScalarName<T>.empty();
}

template <class T>
std::string TypeName() {
  if constexpr (List<T>) {
    std::string item = TypeName<typename T::value_type>();
    item.at(0) = static_cast<char>(std::toupper(item.at(0)));
    return "ArrayOf" + item;
  } else if constexpr (Described<T>) {
    return std::string(reflection::TypeName<T>());
  } else {
    return std::string(kScalarName<T>);
  }
}

template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  }
  if constexpr (std::is_enum_v<T>) {
    const std::string name = reflection::NameOf(value);
    if (reflection::ValueNamed<T>(name)) return name;
    throw std::runtime_error(fmt::format("{} is not a valid {}", name, TypeName<T>()));
  } else {
    return fmt::format("{}", value);
  }
}

template <class T>
std::optional<T> FromText(const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_enum_v<T>) {
    return reflection::ValueNamed<T>(plain_text::Trim(text));
  } else if constexpr (std::is_same_v<T, bool>) {
    const std::string_view word = plain_text::Trim(text);
    if (word == "0" || word == "1") return word == "1";
    return plain_text::ParseBool(word);
  } else {
    return plain_text::ParseNumber<T>(text);
  }
}

template <class T>
xml::Element Write(std::string_view name, const T& value) {
  static_assert(IsSerializable<T>(), "Every listed field must be serializable itself");
  xml::Element element{.name = std::string(name)};
  if constexpr (List<T>) {
    using Item = typename T::value_type;
    for (const auto& item : value) element.children.push_back(Write<Item>(TypeName<Item>(), item));
  } else if constexpr (Described<T> && std::is_class_v<T>) {
    reflection::ForEachMember<T>([&](std::string_view fieldName, auto field) {
      element.children.push_back(Write(fieldName, value.*field));
    });
  } else {
    element.text = ToText(value);
  }
  return element;
}

/// Throws at a text that is no value of its type.
template <class T>
void Read(const xml::Element& element, T& value) {
  if constexpr (List<T>) {
    using Item = typename T::value_type;
    value.clear();
    for (const xml::Element& child : element.children) {
      if (child.name != TypeName<Item>()) continue;
      Item item{};
      Read(child, item);
      value.push_back(std::move(item));
    }
  } else if constexpr (Described<T> && std::is_class_v<T>) {
    reflection::ForEachMember<T>([&](std::string_view fieldName, auto field) {
      if (const xml::Element* child = element.Child(fieldName)) Read(*child, value.*field);
    });
  } else {
    const std::optional<T> parsed = FromText<T>(element.text);
    if (!parsed) throw std::runtime_error(fmt::format("<{}> holds no valid {}", element.name, TypeName<T>()));
    value = *parsed;
  }
}

}  // namespace xml_form
