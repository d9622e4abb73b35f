#include "platform/storage/data_folder.h"

#include <cstdlib>

std::string UserDataFolder(const std::string& name) {
  // The convention holds a relative path to be as good as none.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/" + name;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/" + name;
}
