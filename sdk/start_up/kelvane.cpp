/*
 * Runs the start-up as a chain: `InitialLoad` starts the advertising SDK, whose callback records
 * whether the consent dialog applies and calls `OtherInit`, which copies the resource, starts the
 * modules and raises the waiting callbacks. A routine then polls every quarter second until each
 * module has left `_mods`, by reporting ready or by failing, before it fills the splash's bar and
 * loads a scene. The flags live in one shared `StartUpState`, read by the static getters:
 * `initialized` means the modules were started, `isReady` that the whole chain is over.
 */
#include "sdk/start_up/kelvane.h"

#include <algorithm>
#include <utility>

#include "platform/assets/template.h"
#include "platform/engine/device.h"
#include "platform/engine/type_name.h"
#include "platform/locale/number_text.h"
#include "platform/routine/routine.h"
#include "platform/scene/scenes.h"
#include "platform/vendor/advert_sdk.h"
#include "sdk/build_settings.h"
#include "sdk/start_up/kelvane_splash.h"
#include "sdk/start_up/string_debug.h"

namespace KelvaneSDK {
namespace {

constexpr const char* kLogColorCode = "00ffff";
constexpr float kPollSeconds = 0.25f;
constexpr float kFullBarSeconds = 0.5f;

struct StartUpState {
  bool isReady = false;
  float progress = 0;
  bool initialized = false;
  bool consentDialogApplicableDetected = false;
  bool hasConsent = false;
  Event<bool> onInitializationCallback;
};

StartUpState& State() {
  return EngineState<StartUpState>();
}

void OnSdkInitialized(const AdvertSdk::Configuration& configuration) {
  State().hasConsent = true;
  State().consentDialogApplicableDetected =
      configuration.consentDialogState == AdvertSdk::ConsentDialogState::Applies;
  StringDebug::Log("Max Initialized", kLogColorCode);
  Kelvane::OtherInit();
}

/// Empty, with an error, when the resource is not as it must be.
Ref<SceneObject> InstantiateResource() {
  const Ref<Template> resource = resources::Load<Template>(Kelvane::kResourceName);
  if (!resource) {
    console::Error("The SDK layer cannot start: the resource \"{}\" is missing", Kelvane::kResourceName);
    return {};
  }
  const Ref<SceneObject> root = resource->Instantiate();
  // The check is made on the copy, which is destroyed when it fails so that no half-working object
  // stays in the scene.
  if (!root->Get<Kelvane>()) {
    console::Error("The SDK layer cannot start: the resource \"{}\" has no Kelvane on its root", root->name);
    root->Destroy();
    return {};
  }
  root->MakePersistent();
  return root;
}

/// Ends once a splash has shown a full bar, and is still there.
Routine ShowFullBar() {
  // The splash may go away during the half second; the next one is then awaited and filled in its
  // turn.
  do {
    while (!KelvaneSplash::Instance) co_await NextFrame();
    KelvaneSplash::Instance->SetProgress(1);
    co_await Seconds(kFullBarSeconds);
  } while (!KelvaneSplash::Instance);
}

}  // namespace

void Kelvane::InitialLoad() {
  State().hasConsent = true;
  AdvertSdk& sdk = AdvertSdk::Current();
  // Added before `Initialize`, so that an SDK which finishes at once is not missed.
  sdk.initialized.Add(OnSdkInitialized);
  sdk.SetVerboseLogging(false);
  sdk.SetSdkKey(build_settings::kAdvertSdkKey);
  sdk.Initialize();
}

void Kelvane::OtherInit() {
  StartUpState& state = State();
  if (state.initialized) return;
  kelvaneGo = InstantiateResource();
  // After a failure `initialized` stays false and the waiting callbacks stay queued, so another
  // call tries again.
  if (!kelvaneGo) return;
  // Must be set before the modules start: one may report ready from inside its own start, and
  // `ModuleReadyToUse` finds the list through `kelvane`.
  kelvane = kelvaneGo->Get<Kelvane>();

  kelvane->StartModules();
  kelvane->StartRoutine(kelvane->WaitForReady());
  // A listener may add another, which must not be lost.
  while (state.onInitializationCallback.HasListeners()) {
    // Swapping in an empty event first keeps a listener from being called again on the next round.
    std::exchange(state.onInitializationCallback, {}).Raise(state.hasConsent);
  }
  // Set once the queue has drained. Until then `ExecuteOnInitConfirmed` queues what a listener
  // adds, and the loop above reaches it.
  state.initialized = true;
}

void Kelvane::ModuleReadyToUse(IKelvaneInitiatable& readyPot) {
  const auto isReadyPot = [&](const Ref<IKelvaneInitiatable>& module) { return module.Get() == &readyPot; };
  // Modules are matched by address. A second report from the same one finds nothing to remove and
  // ends in the error.
  if (!kelvane || std::erase_if(kelvane->_mods, isReadyPot) == 0) {
    console::Error("Ready kelvane is not listed!");
  }
}

void Kelvane::ExecuteOnInitConfirmed(std::function<void(bool)> onConfirmed) {
  if (!onConfirmed) return;
  if (initialized()) {
    onConfirmed(hasConsent());
  } else {
    State().onInitializationCallback.Add(std::move(onConfirmed));
  }
}

bool Kelvane::IsReady() {
  return State().isReady;
}

float Kelvane::progress() {
  return State().progress;
}

bool Kelvane::initialized() {
  return State().initialized;
}

bool Kelvane::consentDialogApplicableDetected() {
  return State().consentDialogApplicableDetected;
}

bool Kelvane::hasConsent() {
  return State().hasConsent;
}

void Kelvane::StartModules() {
  // Gathered first, because a module may add objects and components as it starts.
  std::vector<Ref<IKelvaneInitiatable>> modules;
  for (const Transform* child : transform().Children()) {
    for (const Ref<Component>& component : child->object().Components()) {
      if (const auto module = component.As<IKelvaneInitiatable>()) modules.push_back(module);
    }
  }
  for (const auto& module : modules) StartModule(module);
}

void Kelvane::StartModule(Ref<IKelvaneInitiatable> module) {
  ++_initialCount;
  // Listed before it is started, because it may report ready, and so be removed, during that very
  // call.
  _mods.push_back(module);
  if (disableKelvaneLogs) module->ForceDisableLogs();
  if (console::Guarded([&] { module->InitializeSuperEarly(hasConsent(), ModuleReadyToUse); })) return;

  console::Error("A kelvane SDK wrapper has failed to initialize properly!: {0}", TypeName(typeid(*module)));
  // Without this the poll would wait for the failed module forever. It stays in `_initialCount`,
  // so the bar counts it as done.
  std::erase(_mods, module);
}

Routine Kelvane::WaitForReady() {
  Log("Kelvane Created");
  co_await WaitForModules();
  Log("Kelvane Is Ready");
  if (!skipUsingSplashScene) {
    co_await ShowFullBar();
    if (!skipAutoLoadNextScene) scenes::Load(std::max(autoLoadSceneIndex, 1));
  }
  State().isReady = true;
}

Routine Kelvane::WaitForModules() {
  // No share equals -1, so the first poll always has something new to show.
  float previous = -1;
  while (!_mods.empty()) {
    // With 5 modules started and 2 still waiting this gives 1 - 2 / 5 = 0.6. `_initialCount`
    // cannot be 0 here, since whatever is listed has been counted. The value stays below 1;
    // `ShowFullBar` fills the rest.
    State().progress = 1 - static_cast<float>(_mods.size()) / _initialCount;
    if (progress() != previous && !disableKelvaneLogs) ShowProgress(progress());
    previous = progress();
    co_await Seconds(kPollSeconds);
  }
}

void Kelvane::ShowProgress(float share) const {
  if (KelvaneSplash::Instance) {
    KelvaneSplash::Instance->SetProgress(share);
  } else {
    Log("Kelvane readiness: " + number_text::General(share, Device::Current().culture));
  }
}

void Kelvane::Log(const std::string& line) const {
  if (!disableKelvaneLogs) StringDebug::Log(line, kLogColorCode);
}

}  // namespace KelvaneSDK
