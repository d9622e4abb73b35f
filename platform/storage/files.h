#pragma once

#include <string>
#include <string_view>

/// Whole files, read and written in one go. A failure throws a `std::runtime_error` that names the file.
namespace files {

bool Exists(const std::string& path);

std::string Read(const std::string& path);

/// Makes `bytes` the file's content, creating its folder if need be.
///
/// The bytes are written beside the file and then renamed over it, so whatever happens half way, the earlier
/// content stays whole.
void Write(const std::string& path, std::string_view bytes);

/// Makes sure that the folder which holds `path` exists.
void CreateFolderOf(const std::string& path);

}  // namespace files
