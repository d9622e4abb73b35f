#pragma once

namespace MerrowStudios::Suite::Debugging {

/// The on-screen debug overlay of the publisher's kit.
class MerrowDebugger {
 public:
  static void Hide();
};

}  // namespace MerrowStudios::Suite::Debugging
