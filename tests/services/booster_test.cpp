/*
 * Follows a timed booster from its offer through a rewarded advert, the countdown and the end,
 * including restarts and scene changes. The state controller starts and stops the offers; the
 * panel shows them, asks for the advert and keeps the remaining seconds in the preferences under
 * its tracker name. StartGame builds the adverts, the boosters and the state controller in that
 * order and can be called again after a Restart to resume from what was stored.
 */
#include "platform/engine/timing.h"
#include "platform/storage/prefs.h"
#include "services/monetization/global_monetization_state_controller.h"
#include "tests/services/demo_advert_test.h"
#include "tests/support/trigger_animator.h"

namespace quorin::gameplay::service {
namespace {

class BoosterTest : public DemoAdvertTest {
 protected:
  BoosterTest() { StartGame(); }

  void StartGame() {
    StartAdverts(1);
    coins = Booster("COINS", 0);
    state = Spawn<GlobalMonetizationStateController>([&](auto& it) {
      it.earningBooster = coins;
      it.waterPowerBooster = Booster("WATER", 200);
    });
    // Start again from zero, so after a restart the counts cover the new run alone.
    starts = ends = 0;
    coins->OnMonetizationStart.Add([this] { ++starts; });
    coins->OnMonetizationEnd.Add([this] { ++ends; });
  }

  Ref<UIMonetizationController> Booster(const char* name, float x) {
    return Spawn<UIMonetizationController>([&](UIMonetizationController& it) {
      it.trackerName = name;
      it.durationForMonetization = 61;
      it.randomDelayOnOffer = 10;
      it.panelAnimatorReference = AddTriggerAnimator(it.object());
      const Ref<Canvas> canvas = ui::AddCanvas(it.object());
      // Buttons 100 wide at 0 and 200 do not overlap, so a click reaches the intended booster.
      it.adButton = ui::AddButton(canvas, "Offer", {.at = {x, 0}, .size = {100, 60}});
      it.remainingTimeText = ui::AddLabel(canvas, "", {});
      it.panelForOffer = it.adButton->object();
      it.panelForOffer->SetActive(false);
      it.panelForPurchased = it.remainingTimeText->object();
      it.panelForPurchased->SetActive(false);
    });
  }

  /// Runs until the panel has taken that trigger, and gives the seconds that this took.
  double SecondsUntilPanel(const std::string& trigger) {
    // Gives 0 if the panel is already in that state; one test relies on this to show that nothing
    // has happened since.
    const double start = timing::Now();
    EXPECT_TRUE(RunUntil([&] { return coins->panelAnimatorReference->CurrentState() == trigger; }));
    return timing::Now() - start;
  }

  // Makes the coins booster look active without an advert, by writing the flag and the seconds
  // left that the panel reads.
  static void StoreActiveCoins(int seconds) {
    prefs::SetInt("TRACKER_FOR_ACTIVE_COINS_MONETIZATION", 1);
    prefs::SetInt("TRACKER_FOR_REMAINING_TIME_COINS", seconds);
  }

  const std::string& Countdown() const { return coins->remainingTimeText->text; }

  Ref<GlobalMonetizationStateController> state;
  Ref<UIMonetizationController> coins;
  int starts = 0;
  int ends = 0;
};

TEST_F(BoosterTest, IsOfferedGrantedThroughAnAdvertAndResumesAfterARestart) {
  state->StartMonetization();
  SecondsUntilPanel("APPEAR");
  Click(coins->adButton);
  EXPECT_FALSE(state->IsCoinEarnBoostEnabled());
  ASSERT_TRUE(RunUntil([&] { return close->IsLive(); }));
  // Granted as soon as the advert can be closed, not when it is closed. Only the booster whose
  // button was clicked is switched on.
  EXPECT_TRUE(state->IsCoinEarnBoostEnabled());
  EXPECT_FALSE(state->IsWaterBoostEnabled());
  Click(close);

  ASSERT_TRUE(RunUntil([&] { return Countdown() == "01:01"; }, 1));
  EXPECT_TRUE(coins->panelForPurchased->IsActive() && !coins->panelForOffer->IsActive());
  EXPECT_EQ(starts, 2);
  // The countdown moves in whole seconds: 19 of them pass, and 61 - 19 leaves 42. The half second
  // begun is lost in the restart.
  RunSeconds(19.5f);

  Restart();
  StartGame();
  state->StartMonetization();
  EXPECT_EQ(Countdown(), "00:42");
  // Resuming raises the start event once; the way through the advert raised it twice.
  EXPECT_EQ(starts, 1);
  RunSeconds(41.9f);
  EXPECT_EQ(Countdown(), "00:01");
  EXPECT_NEAR(SecondsUntilPanel("DISAPPEAR"), 0.1, 0.05);
  EXPECT_FALSE(state->IsCoinEarnBoostEnabled());
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(RunUntil([&] { return coins->panelForOffer->IsActive(); }, 10.1f));
}

TEST_F(BoosterTest, AnIgnoredOfferComesAndGoesButOnlyWhileAnAdvertIsReady) {
  state->StartMonetization();
  for (int offer = 0; offer < 5; ++offer) {
    EXPECT_NEAR(SecondsUntilPanel("APPEAR"), 7, 1.05);
    // Turned off while the fifth offer is showing. That offer still leaves at its usual time, but
    // the click on its button starts nothing and no sixth offer comes in the next 30 seconds.
    if (offer == 4) ads->enableDebugAdNetwork = false;
    EXPECT_NEAR(SecondsUntilPanel("DISAPPEAR"), 7, 2.05);
  }
  Click(coins->adButton);
  RunSeconds(30);
  EXPECT_EQ(SecondsUntilPanel("DISAPPEAR"), 0);
  EXPECT_EQ(starts, 0);
}

TEST_F(BoosterTest, AnAdvertThatOutlivesThePanelsSceneStillGrants) {
  coins->panelForOffer->SetActive(true);
  Click(coins->adButton);
  scenes::Load("second");
  RunSeconds(2);
  // The scene change destroyed the panel during the one-second advert. The reward still reaches
  // the preferences, so a new panel with the same tracker name finds itself active with the full
  // 61 seconds.
  ASSERT_FALSE(coins);
  EXPECT_TRUE(Booster("COINS", 0)->IsMonetizationActive());
  EXPECT_EQ(prefs::GetInt("TRACKER_FOR_REMAINING_TIME_COINS"), 61);
}

TEST_F(BoosterTest, AClickWhileActiveShowsNoAdvert) {
  StoreActiveCoins(10);
  coins->panelForOffer->SetActive(true);
  Click(coins->adButton);
  // An advert that had been shown would no longer be ready, so this proves that the click started
  // none.
  EXPECT_TRUE(ads->IsRewardedVideoAdReady());
}

TEST_F(BoosterTest, AStopLetsTheCountdownFinishAndARestartNeverMakesASecondLoop) {
  StoreActiveCoins(10);
  state->StartMonetization();
  state->StopMonetization();
  state->StartMonetization();
  // Four whole seconds off 10 leave 6. Two loops running side by side would have counted down
  // about twice as fast.
  RunSeconds(4.5f);
  EXPECT_EQ(Countdown(), "00:06");

  // The panel leaves at once, but the countdown goes on unseen: six more seconds bring the single
  // end event, and no new offer follows.
  state->StopMonetization();
  EXPECT_LT(SecondsUntilPanel("DISAPPEAR"), 0.1);
  RunSeconds(6);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(RunUntil([&] { return coins->panelAnimatorReference->CurrentState() == "APPEAR"; }));
}

}  // namespace
}  // namespace quorin::gameplay::service
