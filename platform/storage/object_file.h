#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>

/// Binary files of one object each: a number, a text, a vector, a map, or a type that lists its fields in
///
///     void serialize(auto& archive) { archive(name, score); }
///
/// Every failure throws a `std::runtime_error`.
namespace object_file {

namespace detail {

/// Writes `payload` under a first line that gives its type and checksum.
void WriteSealed(const std::string& path, std::string_view type, std::string_view payload);

/// The payload, once its first line has vouched for it: the archive trusts every length that it reads.
std::string ReadSealed(const std::string& path, std::string_view type);

}  // namespace detail

/// Replaces the file at `path`; a failure leaves the earlier one whole.
template <class T>
void Save(const std::string& path, const T& object) {
  std::ostringstream bytes;
  cereal::PortableBinaryOutputArchive{bytes}(object);
  detail::WriteSealed(path, typeid(T).name(), bytes.view());
}

/// Refuses a file that is cut short, altered, or holds anything but a `T`.
template <class T>
T Load(const std::string& path) {
  std::istringstream bytes(detail::ReadSealed(path, typeid(T).name()));
  T object{};
  cereal::PortableBinaryInputArchive{bytes}(object);
  return object;
}

}  // namespace object_file
