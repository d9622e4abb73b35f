/*
 * Creates a uniquely named folder and removes it with its contents.
 */
#include "tests/support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "stunt-XXXXXX") {
  // mkdtemp overwrites the X's in place, so _path then holds the real name.
  if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}
