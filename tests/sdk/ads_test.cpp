/*
 * Runs the advert stack against the local advert SDK, whose flags make it stall, fail to load,
 * fail to display or withhold rewards. Requests enter through AdManager, which keeps the intervals
 * between adverts, or straight through MAXMan. Outcomes are read from the log, the reward
 * callbacks and the SDK's banner state. Several tests first run one second, so that the SDK has
 * started and adverts are loaded.
 */
#include "content/start_up/sdk_resource.h"
#include "platform/engine/timing.h"
#include "platform/vendor/local_advert_sdk.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/advert_module.h"
#include "sdk/ads/helper_canvas.h"
#include "sdk/start_up/kelvane.h"
#include "tests/support/ui_test.h"

namespace KelvaneSDK {
namespace {

using ostaryn::AdManager;
using Results = std::vector<bool>;

class AdsTest : public UiTest {
 protected:
  AdsTest() {
    // A sixteenth of a second is exact in binary, so summed frame times meet limits such as 15 s
    // without rounding.
    frameSeconds = 0.0625f;
    application.entryPoints = {AddSdkResource, Kelvane::InitialLoad, AdManager::OnGameStart};
    Restart();
  }

  static LocalAdvertSdk& Sdk() { return LocalAdvertSdk::Current(); }

  void RequestReward() {
    AdManager::Instance->ShowRewardedAd([this](bool success) { results.push_back(success); });
  }

  Results results;
};

TEST_F(AdsTest, InterstitialsKeepFifteenSecondsApartAcrossScenes) {
  RunSeconds(1);
  AdManager::Instance->ShowInterstitialAd();
  scenes::Load(1);
  // 10.5 of the 15 seconds pass, which leaves the 4.5 in the warning; the scene change does not
  // reset them.
  RunSeconds(10.5f);
  AdManager::Instance->ShowInterstitialAd();
  EXPECT_EQ(CountLogged("show interstitial"), 1);
  EXPECT_EQ(TakeWarnings(),
            Lines{"InterstitialAd is not ready. RemainingTimeForInterstitialInterval = 4.5s."});

  RunSeconds(4.5f);
  AdManager::Instance->ShowInterstitialAd();
  EXPECT_EQ(CountLogged("show interstitial"), 2);
}

TEST_F(AdsTest, RequestsThatFindNoAdvertStillBlockAndASecondResultRestartsTheCountdown) {
  Sdk().failsToLoad = true;
  RunSeconds(1);
  AdManager::Instance->ShowInterstitialAd();
  RequestReward();
  RunSeconds(5);
  // The check comes 7 seconds after the interstitial request, so 15 - 7 = 8 remain of its
  // interval. The delay after a rewarded advert counts from this second request, 2 seconds before
  // the check: 15 - 2 = 13.
  RequestReward();
  RunSeconds(2);
  EXPECT_FALSE(AdManager::Instance->IsInterstitialReady());
  EXPECT_EQ(TakeWarnings(), Lines{"InterstitialAd is not ready. RemainingTimeForInterstitialInterval = 8s. "
                                  "RemainingTimeForInterstitialDelayAfterRV = 13s."});
  EXPECT_EQ(results, (Results{false, false}));
  EXPECT_EQ(CountLogged("show interstitial"), 0);
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverLaterUntilOneSucceeds) {
  Sdk().failsToLoad = true;
  std::vector<int> failureTimes;
  Sdk().interstitial.loadFailed.Add([&](const std::string&) { failureTimes.push_back(timing::Now()); });
  ASSERT_TRUE(RunUntil([&] { return failureTimes.size() == 8; }, 300));
  int failure = 0;
  for (const int pause : {2, 4, 8, 16, 32, 64, 64}) {
    EXPECT_NEAR(failureTimes[failure + 1] - failureTimes[failure], pause + 0.5, 0.5);
    ++failure;
  }

  // The pause has reached its cap of 64, so 65 seconds cover the next attempt, which succeeds.
  // Showing that advert leads to a new load, which fails, and fails again 2 seconds later: the
  // success has reset the pauses, and 8 + 2 = 10.
  Sdk().failsToLoad = false;
  RunSeconds(65);
  Sdk().failsToLoad = true;
  MAXMan::ShowInterstitial();
  RunSeconds(3);
  EXPECT_EQ(failureTimes.size(), 10u);
}

TEST_F(AdsTest, EachRewardedRequestHearsOneResultAndTheNextAdvertIsLoaded) {
  RunSeconds(1);
  RequestReward();
  // Refused at once, as the first advert is still under way; hence false comes before true in the
  // results.
  RequestReward();
  EXPECT_EQ(results, Results{false});
  RunSeconds(1);
  Sdk().grantsRewards = false;
  RequestReward();
  RunSeconds(1);
  Sdk().failsToDisplay = true;
  RequestReward();
  RunSeconds(1);
  Sdk().rewarded.rewardReceived.Raise("too late");
  EXPECT_EQ(results, (Results{false, true, false, false}));
  // The refused request does not reach the SDK, so four requests make 3 shows. Loads are one at
  // the start and one after each show, 4 in all.
  EXPECT_EQ(CountLogged("show rewarded"), 3);
  EXPECT_EQ(CountLogged("load rewarded"), 4);
}

TEST_F(AdsTest, ARewardCallbackThatThrowsIsNotCalledAgain) {
  RunSeconds(1);
  MAXMan::ShowRV([](bool) { throw std::runtime_error("oops"); });
  RunSeconds(1);
  EXPECT_EQ(TakeErrors(), Lines{"oops"});
}

TEST_F(AdsTest, TheBannerComesByItselfAndStaysForASecondAtLeast) {
  ASSERT_TRUE(RunUntil([] { return Sdk().isBannerShown; }, 2));
  AdManager::Instance->HideBannerAd();
  // 15 frames are 0.9375 s, just short of the second; one more completes it.
  RunFrames(15);
  EXPECT_TRUE(Sdk().isBannerShown);
  RunFrames();
  EXPECT_FALSE(Sdk().isBannerShown);

  AdManager::Instance->ShowBannerAd();
  RunSeconds(2.5f);
  AdManager::Instance->HideBannerAd();
  RunFrames();
  EXPECT_FALSE(Sdk().isBannerShown);
}

TEST_F(AdsTest, RequestsBeforeTheUnitsExistAreErrorsAndTheBannerIsNotAskedForAgain) {
  // While the SDK is stalled no units exist. The banner error comes from the banner's own
  // automatic request.
  Sdk().isStalled = true;
  RunSeconds(2);
  AdManager::Instance->ShowInterstitialAd();
  RequestReward();
  EXPECT_EQ(TakeErrors(),
            (Lines{"banner AD not setup!", "interstitial AD not setup!", "rewarded AD not setup!"}));
  EXPECT_EQ(results, Results{false});

  Sdk().isStalled = false;
  RunSeconds(5);
  EXPECT_FALSE(Sdk().isBannerShown);
}

TEST_F(AdsTest, TheTestButtonsShipHiddenButWired) {
  RunSeconds(1);
  const Ref<MAXMan> module = scenes::Find<MAXMan>();
  EXPECT_FALSE(module->helperCanvas->testCanvas->IsActive());
  EXPECT_FALSE(module->helperCanvas->bannerSafeZone->IsActive());

  module->helperCanvas->testCanvas->SetActive(true);
  module->ActiveLogLevel = LogLevel::Important;
  Click(module->helperCanvas->showRV);
  Click(module->helperCanvas->showInterStitial);
  RunSeconds(1);
  EXPECT_EQ(CountLogged("<color=#9a8ffd>RV completed with success result: True</color>"), 1);
  EXPECT_EQ(CountLogged("show interstitial"), 1);
}

TEST_F(AdsTest, AModuleMakesOnlyTheUnitsThatHaveAnAndroidIdAndMayOpenTheDebugger) {
  application.entryPoints = {AddSdkResource};
  Restart();
  const auto module = resources::Load<Template>("KelvaneSDK")->Instantiate()->GetInChildren<MAXMan>();
  // An iOS id alone makes no unit here, yet the module still becomes ready.
  module->rewardedAdUnitID = {.iosID = "ios"};
  module->showMaxMediationDebugger = true;
  module->InitializeSuperEarly(true, {});
  EXPECT_TRUE(module->IsReady());
  MAXMan::ShowRV({});
  EXPECT_EQ(TakeErrors(), Lines{"rewarded AD not setup!"});

  // The checks after 4.9 and 5.1 seconds enclose the delay before the debugger opens.
  RunSeconds(4.9f);
  EXPECT_EQ(CountLogged("mediation debugger"), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(CountLogged("mediation debugger"), 1);
}

}  // namespace
}  // namespace KelvaneSDK
