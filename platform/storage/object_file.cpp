/*
 * Puts a one-line seal of format, type and checksum before a payload. Reading computes the seal
 * anew from the payload and the expected type, so one comparison catches a wrong type, a changed
 * byte and a cut file.
 */
#include "platform/storage/object_file.h"

#include <fmt/core.h>

#include <cstdint>
#include <stdexcept>

#include "platform/storage/files.h"

namespace object_file::detail {
namespace {

/// The 64-bit FNV-1a hash.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

std::string Seal(std::string_view type, std::string_view payload) {
  return fmt::format("object-file 1 {} {:016x}\n", type, Checksum(payload));
}

}  // namespace

void WriteSealed(const std::string& path, std::string_view type, std::string_view payload) {
  files::Write(path, Seal(type, payload).append(payload));
}

std::string ReadSealed(const std::string& path, std::string_view type) {
  const std::string bytes = files::Read(path);
  const size_t sealEnd = bytes.find('\n');
  // The first line feed ends the seal, so the payload may contain more of them. Without one the
  // payload is empty, and the comparison fails because a seal ends in a line feed.
  std::string payload = sealEnd == bytes.npos ? "" : bytes.substr(sealEnd + 1);
  if (!bytes.starts_with(Seal(type, payload))) {
    throw std::runtime_error(path + " is damaged or holds another kind of object");
  }
  return payload;
}

}  // namespace object_file::detail
