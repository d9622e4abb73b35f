#pragma once

#include <string>

/// Where the user's desktop wants the program `name` to keep its data: below `$XDG_DATA_HOME`, or else below
/// `~/.local/share`. The folder need not exist yet.
std::string UserDataFolder(const std::string& name);
