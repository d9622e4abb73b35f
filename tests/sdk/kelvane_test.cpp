/*
 * Drives the start of the SDK up to the first level, with fake modules in place of real ones. A
 * test launches with a resource that it fills itself; Kelvane then starts the modules it finds
 * there, counts those that are done, moves the splash bar and loads the next scene. Between the
 * launch and the first frames it runs, a test can still change the scene or the state of the
 * advert SDK.
 */
#include "sdk/start_up/kelvane.h"

#include "content/start_up/start_up_scene.h"
#include "platform/assets/template.h"
#include "platform/vendor/local_advert_sdk.h"
#include "sdk/build_settings.h"
#include "sdk/start_up/kelvane_splash.h"
#include "tests/support/engine_test.h"

namespace KelvaneSDK {
namespace {

/// Reports ready inside its start call, unless it is told to be slow or broken.
struct FakeModule final : KelvaneModule {
  // Slow returns without reporting, so it stays pending until a test calls ModuleReadyToUse for
  // it.
  enum Kind { Prompt, Slow, Broken };

  explicit FakeModule(Kind kind) : kind(kind) {}

  void InitializeSuperEarly(bool, ReadyCallback onReady) override {
    if (kind == Broken) throw std::runtime_error("oops");
    if (kind == Prompt) ReportReady(onReady);
  }
  std::string LogColorCode() const override { return "ffffff"; }
  void ForceDisableLogs() override { isSilenced = true; }

  Kind kind;
  bool isSilenced = false;
};

class KelvaneTest : public EngineTest {
 protected:
  KelvaneTest() { application.scenes = {{"start_up", StartUpScene}, {"one"}, {"two"}}; }

  /// Starts the game with a resource that `setUp` fills in.
  void Launch(std::function<void(Kelvane&)> setUp = [](Kelvane&) {}) {
    LaunchWith([=](SceneObject& root) { setUp(*root.Add<Kelvane>()); });
  }

  // Adds the resource after the restart and before the test runs its frames. An empty builder adds
  // none, which gives the case of a missing resource.
  void LaunchWith(Template::Builder resource) {
    application.entryPoints = {Kelvane::InitialLoad};
    Restart();
    if (resource) resources::Add<Template>("KelvaneSDK", resource);
  }

  // Gives the module a child object of its own, as Kelvane counts only modules on direct children
  // of the resource.
  static Ref<FakeModule> AddModule(Kelvane& kelvane, FakeModule::Kind kind) {
    return kelvane.object().CreateChild("Module")->Add<FakeModule>(kind);
  }

  static float Bar() { return KelvaneSplash::Instance->progressImage->fillAmount; }

  Ref<FakeModule> slow;
};

TEST_F(KelvaneTest, TheBarFollowsTheModulesAndThenTheFirstLevelOpens) {
  Launch([this](Kelvane& kelvane) {
    AddModule(kelvane, FakeModule::Prompt);
    slow = AddModule(kelvane, FakeModule::Slow);
    AddModule(kelvane, FakeModule::Broken)
        ->object()
        .CreateChild("Too deep")
        ->Add<FakeModule>(FakeModule::Slow);
    // This module on the root and the deeper one above are not counted. Of the three that are,
    // Prompt and Broken are done and Slow is not, so the bar stands at 2/3.
    kelvane.object().Add<FakeModule>(FakeModule::Slow);
  });
  RunSeconds(3);
  const Lines errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "oops");
  EXPECT_TRUE(errors[1].starts_with("A kelvane SDK wrapper has failed to initialize properly!: "));
  EXPECT_TRUE(errors[1].ends_with("FakeModule"));
  EXPECT_FLOAT_EQ(Bar(), 2 / 3.f);

  Kelvane::ModuleReadyToUse(*slow);
  // The first report settles the module, so a second one finds it no longer listed and is an
  // error.
  Kelvane::ModuleReadyToUse(*slow);
  EXPECT_EQ(TakeErrors(), Lines{"Ready kelvane is not listed!"});
  ASSERT_TRUE(RunUntil([] { return Bar() == 1; }, 0.3f));
  // The next scene comes about half a second after the bar is full: not yet after 0.48 s, but one
  // frame later.
  RunSeconds(0.48f);
  EXPECT_FALSE(Kelvane::IsReady());
  RunFrames();
  EXPECT_TRUE(Kelvane::IsReady());
  EXPECT_EQ(scenes::Active().name, "one");
  // The module outlives the scene change.
  EXPECT_TRUE(slow);
  EXPECT_EQ(CountLogged("<color=#00ffff>Kelvane Is Ready</color>"), 1);
}

TEST_F(KelvaneTest, ItsSettingsDecideWhatIsLoaded) {
  // Of the two indices, -3 falls back to the scene after the splash, and 2 is taken as it stands.
  const std::pair<void (*)(Kelvane&), const char*> cases[] = {
      {[](Kelvane& kelvane) { kelvane.autoLoadSceneIndex = -3; }, "one"},
      {[](Kelvane& kelvane) { kelvane.autoLoadSceneIndex = 2; }, "two"},
      {[](Kelvane& kelvane) { kelvane.skipAutoLoadNextScene = true; }, "start_up"},
      {[](Kelvane& kelvane) { kelvane.skipUsingSplashScene = true; }, "start_up"},
  };
  for (const auto& [setUp, scene] : cases) {
    Launch(setUp);
    ASSERT_TRUE(RunUntil(Kelvane::IsReady));
    EXPECT_EQ(scenes::Active().name, scene);
  }
  EXPECT_EQ(Bar(), 0);
}

TEST_F(KelvaneTest, AReturningPlayerIsNotPulledBackHoweverEarlyTheSdkAnswers) {
  for (const bool answersAtOnce : {false, true}) {
    Launch();
    // Raises the SDK's answer before the test has run a frame of this launch.
    if (answersAtOnce) AdvertSdk::Current().initialized.Raise({});
    scenes::Load("two");
    RunSeconds(5);
    EXPECT_EQ(scenes::Active().name, "two");
    EXPECT_FALSE(Kelvane::IsReady());
  }
}

TEST_F(KelvaneTest, WithoutASplashProgressGoesToTheConsole) {
  Launch([](Kelvane& kelvane) {
    AddModule(kelvane, FakeModule::Prompt);
    AddModule(kelvane, FakeModule::Slow);
  });
  // Leaves the splash scene early, so progress is logged. One of two modules is ready, hence 0.5;
  // the "<" in the search marks the end of the number.
  scenes::Load("two");
  RunSeconds(2);
  EXPECT_EQ(CountLogged("Kelvane readiness: 0.5<"), 1);
}

TEST_F(KelvaneTest, WithoutLogsTheModulesAreSilencedAndTheBarStandsStill) {
  Launch([this](Kelvane& kelvane) {
    kelvane.disableKelvaneLogs = true;
    AddModule(kelvane, FakeModule::Prompt);
    slow = AddModule(kelvane, FakeModule::Slow);
  });
  RunSeconds(1);
  EXPECT_TRUE(slow->isSilenced);
  EXPECT_EQ(Kelvane::progress(), 0.5f);
  EXPECT_EQ(Bar(), 0);
  EXPECT_EQ(CountLogged("Kelvane"), 0);
}

TEST_F(KelvaneTest, ListenersHearOfTheStartOnceEvenIfTheSdkReportsTwice) {
  Launch();
  int heard = 0;
  const auto listener = [&](bool hasConsent) { heard += hasConsent; };
  // Registers the listener from inside a callback, so adding one while callbacks are being called
  // has to work.
  Kelvane::ExecuteOnInitConfirmed([&](bool) { Kelvane::ExecuteOnInitConfirmed(listener); });
  LocalAdvertSdk::Current().isStalled = true;
  RunSeconds(1);
  EXPECT_EQ(heard, 0);

  LocalAdvertSdk::Current().isStalled = false;
  RunFrames();
  EXPECT_FALSE(Kelvane::consentDialogApplicableDetected());
  AdvertSdk::Current().initialized.Raise({AdvertSdk::ConsentDialogState::Applies});
  EXPECT_TRUE(Kelvane::consentDialogApplicableDetected());
  EXPECT_EQ(scenes::FindAll<Kelvane>().size(), 1u);
  EXPECT_EQ(heard, 1);
  // Once the start is confirmed, a new listener is called at once.
  Kelvane::ExecuteOnInitConfirmed(listener);
  EXPECT_EQ(heard, 2);
}

TEST_F(KelvaneTest, AMissingOrBareResourceIsOneError) {
  // First no resource at all, then one without a Kelvane on it.
  for (const Template::Builder& resource : {Template::Builder(), Template::Builder([](SceneObject&) {})}) {
    LaunchWith(resource);
    RunSeconds(2);
    EXPECT_EQ(CountLogged("\"KelvaneSDK\""), 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
  }
}

TEST_F(KelvaneTest, TheSdkStartsQuietlyWithTheKeyOfTheBuildWhichIsNeverLogged) {
  Launch();
  ASSERT_TRUE(RunUntil(Kelvane::IsReady));
  const std::string key = build_settings::kAdvertSdkKey;
  EXPECT_EQ(key.size(), 86u);
  EXPECT_EQ(LocalAdvertSdk::Current().sdkKey, key);
  EXPECT_EQ(CountLogged(key), 0);

  Lines lines = TakeInfo();
  // Keeps only the advert SDK's lines and those in Kelvane's colour, so that unrelated messages do
  // not disturb the comparison of their order.
  std::erase_if(lines, [](const std::string& line) {
    return line.find("[adverts]") == std::string::npos && line.find("00ffff") == std::string::npos;
  });
  EXPECT_EQ(lines, (Lines{"[adverts] verbose logging false", "[adverts] initialize",
                          "<color=#00ffff>Max Initialized</color>", "<color=#00ffff>Kelvane Created</color>",
                          "<color=#00ffff>Kelvane Is Ready</color>"}));
}

}  // namespace
}  // namespace KelvaneSDK
