#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

/// How a type lists its members by name, for code that reads or writes them as text.
///
/// An enumeration lists its values and a class its public fields, in a `Describe` function beside the type:
///
///     constexpr auto Describe(Type<Hero>) {
///       return Description("Hero", Member{"name", &Hero::name}, Member{"lives", &Hero::lives});
///     }
template <class T>
struct Type {};

/// A named value of an enumeration, or a named pointer to a field.
template <class Value>
struct Member {
  std::string_view name;
  Value value;
};

template <class... Values>
struct Description {
  constexpr explicit Description(std::string_view name, Member<Values>... members)
      : name(name), members(members...) {}

  std::string_view name;
  std::tuple<Member<Values>...> members;
};

template <class T>
concept Described = requires {
  Describe(Type<T>{});
};

namespace reflection {

template <Described T>
std::string_view TypeName() {
  return Describe(Type<T>{}).name;
}

/// Calls `visit(name, value)` for each member, in the order listed.
template <Described T, class Visit>
void ForEachMember(const Visit& visit) {
  std::apply([&](const auto&... member) { (visit(member.name, member.value), ...); },
             Describe(Type<T>{}).members);
}

/// The name of an enumeration's value, or its number if it has none.
template <class Enum>
std::string NameOf(Enum value) {
  std::string_view found;
  if constexpr (Described<Enum>) {
    ForEachMember<Enum>([&](std::string_view name, Enum listed) {
      if (found.empty() && listed == value) found = name;
    });
  }
  return found.empty() ? std::to_string(static_cast<std::underlying_type_t<Enum>>(value))
                       : std::string(found);
}

/// The listed value that has `text` as its name or its number.
template <Described Enum>
std::optional<Enum> ValueNamed(std::string_view text) {
  std::optional<Enum> found;
  ForEachMember<Enum>([&](std::string_view name, Enum listed) {
    if (text == name || text == std::to_string(static_cast<std::underlying_type_t<Enum>>(listed))) {
      found = listed;
    }
  });
  return found;
}

}  // namespace reflection
