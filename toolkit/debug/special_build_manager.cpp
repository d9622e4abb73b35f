/*
 * Answers questions about the build's flavour through one shared instance, and writes to two
 * optional debug texts.
 */
#include "toolkit/debug/special_build_manager.h"

#include "platform/engine/engine_state.h"
#include "platform/scene/singleton.h"
#include "platform/ui/text.h"

int SpecialBuildManager::initialCoinBonus() {
  constexpr int kWithoutFlavour = 100;
  constexpr int kForSpecialBuilds = 5000;
  // No instance gives 100, a production instance 0, and a marketing or QA instance 5000.
  if (!instance) return kWithoutFlavour;
  return IsSpecial() ? kForSpecialBuilds : 0;
}

bool& SpecialBuildManager::uiDisabled() {
  struct Flags {
    bool uiDisabled = false;
  };
  // The local type gives this flag its own engine state, so it works without an instance.
  return EngineState<Flags>().uiDisabled;
}

void SpecialBuildManager::Log1(const std::string& s) {
  if (instance && instance->txt1) instance->txt1->text += s;
}

void SpecialBuildManager::Log2(const std::string& s) {
  if (instance && instance->txt2) instance->txt2->text = s;
}

void SpecialBuildManager::OnCreate() {
  // A duplicate must leave here, as `Log2` writes to the kept instance and not to the caller.
  if (!KeepPersistentInstance(instance, *this)) return;
  if (txt1) txt1->text.clear();
  Log2("initialized");
}
