/*
 * Starts the SDK modules and checks the requests they make, mostly by their log lines. StartSdk
 * brings up the whole resource as the game ships it, while other tests spawn one module and call
 * InitializeSuperEarly themselves to control the moment it begins. StartSdk restarts the engine,
 * so the application identifier and the device system have to be set before it is called.
 */
#include "content/start_up/start_up_scene.h"
#include "platform/vendor/local_attribution_sdk.h"
#include "platform/vendor/local_social_sdk.h"
#include "sdk/build_settings.h"
#include "sdk/modules/analytics_core.h"
#include "sdk/modules/analytics_module.h"
#include "sdk/modules/attribution_module.h"
#include "sdk/modules/social_module.h"
#include "tests/sdk/sdk_resource_test.h"

namespace {

using namespace KelvaneSDK;
using ModulesTest = SdkResourceTest;

TEST_F(ModulesTest, AllSevenStartAndTheFirstLevelOpensWithinTwoSeconds) {
  application.scenes = {{"start-up", StartUpScene}, {"level"}};
  application.entryPoints = {AddSdkResource, Kelvane::InitialLoad};
  Restart();
  EXPECT_TRUE(RunUntil([] { return scenes::Active().name == "level"; }, 2));

  // Counts the modules after the level scene has replaced the start-up scene, so they must all
  // have survived that change.
  EXPECT_EQ(scenes::FindAll<IKelvaneInitiatable>().size(), 7);
  for (const char* request : {"[attribution] start", "[social] activate app", "[analytics] initialize"}) {
    EXPECT_EQ(CountLogged(request), 1) << request;
  }
  EXPECT_FALSE(scenes::FindObject("Consent dialog") || scenes::FindObject("AB test panel"));
}

TEST_F(ModulesTest, OnlyTheTestApplicationUsesTheTestTokensAndNoneIsLogged) {
  StartSdk();
  EXPECT_EQ(LocalAttributionSdk::Current().startedWith->appToken, build_settings::kAttributionAppToken);
  EXPECT_EQ(LocalAttributionSdk::Current().eventTokens, Lines{});

  application.identifier = "com.hestrovane.frimblet";
  StartSdk();
  // Fetched again after the second start, because the checks concern what that start sent.
  const LocalAttributionSdk& sdk = LocalAttributionSdk::Current();
  EXPECT_EQ(sdk.startedWith->appToken, build_settings::kAttributionTestAppToken);
  // The test application changes the tokens only; the environment is still Production.
  EXPECT_EQ(sdk.startedWith->environment, AttributionSdk::Environment::Production);
  EXPECT_EQ(sdk.eventTokens, Lines{build_settings::kAttributionTestStartToken});
  // Counts cannot be negative, so a sum of 0 means that none of the three tokens was logged.
  EXPECT_EQ(CountLogged(build_settings::kAttributionAppToken) + CountLogged(sdk.startedWith->appToken) +
                CountLogged(sdk.eventTokens.at(0)),
            0);
}

TEST_F(ModulesTest, AttributionFollowsPausesOnceItIsReady) {
  const auto module = Spawn<AdjustMan>();
  // This pause comes before the module is initialized and must leave no trace: the log begins with
  // the start request, followed by the resume and the second pause.
  engine->SetPaused(true);
  module->InitializeSuperEarly(true, {});
  engine->SetPaused(false);
  engine->SetPaused(true);
  EXPECT_EQ(TakeInfo(), (Lines{"[attribution] start", "[attribution] resume", "[attribution] pause"}));
}

TEST_F(ModulesTest, TheSocialModuleWaitsForItsSdkAndCountsOnlyEventsSent) {
  LocalSocialSdk::Current().isStalled = true;
  const auto module = Spawn<FaceBookMan>([](FaceBookMan& made) { made.enableTestAnalytics = true; });
  module->InitializeSuperEarly(true, {});
  RunSeconds(3);
  EXPECT_FALSE(module->IsReady());

  LocalSocialSdk::Current().isStalled = false;
  // Once the stall ends, the module initializes and sends its first event with TP=0, so the three
  // stalled seconds are not counted.
  RunSeconds(2);
  // Silences the module's own coloured line but not the event: TP=2 is still sent, with no "FB log
  // sent" after it.
  module->ForceDisableLogs();
  RunSeconds(2);
  EXPECT_TRUE(module->IsReady());
  EXPECT_EQ(TakeInfo(),
            (Lines{"[social] initialize", "[social] activate app", "[social] app event time_passed TP=0",
                   "<color=#29487d>FB log sent</color>", "[social] app event time_passed TP=2"}));

  const auto late = Spawn<FaceBookMan>();
  late->InitializeSuperEarly(true, {});
  // The social SDK is already running by now, so a new module is ready without a single frame
  // being run.
  EXPECT_TRUE(late->IsReady());
}

TEST_F(ModulesTest, AnalyticsStartsATenthOfASecondLaterAndOnlyOnce) {
  StartSdk();
  const auto module = scenes::Find<GameAnalyticsMan>();
  module->enableTestAnalytics = true;
  // Just short of the tenth of a second that the module waits.
  RunSeconds(0.08f);
  EXPECT_FALSE(module->IsReady());
  RunSeconds(3);
  EXPECT_EQ(CountLogged("testevent:timepassed:0") + CountLogged("testevent:timepassed:2"), 2);
  EXPECT_EQ(CountLogged("<color=#8CD14F>GA log sent"), 2);

  bool isCalled = false;
  // Analytics is already up, so the callback runs before Init returns and no second initialize
  // request is logged.
  GACore::Init([&] { isCalled = true; });
  EXPECT_TRUE(isCalled);
  EXPECT_EQ(CountLogged("[analytics] initialize"), 1);
}

TEST_F(ModulesTest, OnAnIPhoneAnalyticsWaitsForAnyTrackingAnswer) {
  device.system = OperatingSystem::IPhone;
  // Pairs an answer with the line it must leave in the log. A refusal or an open answer also makes
  // the module ready; only the line differs.
  const std::pair<void (GACore::*)(), const char*> answers[] = {
      {&GACore::OnTrackingAuthorized, "GA log sent"},
      {&GACore::OnTrackingRestricted, "GA : ATTListenerRestricted"},
      {&GACore::OnTrackingDenied, "GA : ATTListenerDenied"},
      {&GACore::OnTrackingNotDetermined, "GA : ATTListenerNotDetermined"}};
  for (const auto& [answer, line] : answers) {
    // A fresh start for every answer, since the module would otherwise still be ready from the
    // previous one and the check before the answer would fail.
    StartSdk();
    RunSeconds(1);
    EXPECT_FALSE(scenes::Find<GameAnalyticsMan>()->IsReady());
    (GACore::Instance()->*answer)();
    EXPECT_TRUE(scenes::Find<GameAnalyticsMan>()->IsReady());
    EXPECT_EQ(CountLogged(line), 1);
  }
  EXPECT_EQ(TakeErrors().size(), 2);
}

}  // namespace
