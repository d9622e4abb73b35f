#pragma once

#include <string>

namespace KelvaneSDK {

/// An identifier for each phone platform. The Android one is the one in use.
struct IDKeeper {
  bool isValid() const { return !androidID.empty(); }
  const std::string& id() const { return androidID; }
  operator const std::string&() const { return id(); }

  std::string androidID;
  std::string iosID;
};

}  // namespace KelvaneSDK
