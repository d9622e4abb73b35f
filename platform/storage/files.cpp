/*
 * Reads and writes whole files through C streams and turns failures into exceptions that carry
 * errno. Write creates the folder, puts the bytes in a draft, forces them to disk, and only then
 * renames the draft over the target.
 */
#include "platform/storage/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace files {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool WriteToDisk(const std::string& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wb"));
  // Writing zero bytes returns 0, so empty content skips that test. The flush must come before
  // fsync, which sees only what has left the stream's own buffer.
  return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

std::string Read(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  std::string bytes;
  char block[4096];
  while (const size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0) {
    bytes.append(block, count);
  }
  // A count of 0 means the end of the file or an error; ferror tells them apart.
  if (!file || std::ferror(file.get())) {
    throw std::system_error(errno, std::generic_category(), "Cannot read " + path);
  }
  return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
  CreateFolderOf(path);
  const std::string draft = path + ".draft";
  if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return;
  // Saved at once, since unlink may overwrite errno.
  const int reason = errno;
  unlink(draft.c_str());
  throw std::system_error(reason, std::generic_category(), "Cannot write " + path);
}

void CreateFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
}

}  // namespace files
