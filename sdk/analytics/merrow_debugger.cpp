/*
 * Writes a log line and then switches the kit's overlay off, if it has one.
 */
#include "sdk/analytics/merrow_debugger.h"

#include "platform/vendor/publisher_kit.h"

namespace MerrowStudios::Suite::Debugging {

void MerrowDebugger::Hide() {
  PublisherKit& kit = PublisherKit::Current();
  kit.WriteLog("Hiding Merrow Debugger");
  if (const Ref<SceneObject> overlay = kit.Overlay()) overlay->SetActive(false);
}

}  // namespace MerrowStudios::Suite::Debugging
