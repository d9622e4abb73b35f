#pragma once

namespace KelvaneSDK {

/// How much a module writes to the console: the lines of its level and of those below.
enum class LogLevel { None, Critical, Important, All };

}  // namespace KelvaneSDK
