/*
 * Drives the wallet and the pause of one game manager and reads the results from its getters, its
 * labels and the stored preferences. The wallet tests start count-ups, interrupt them and
 * relaunch, since an amount must be paid in full however its animation ends. The pause tests step
 * through the fades by time, with SpeedLog noting the speed at each notification.
 */
#include "gameplay/economy/game_manager.h"

#include "platform/storage/prefs.h"
#include "tests/gameplay/economy/economy_test.h"

namespace quorin::gameplay {
namespace {

using WalletTest = EconomyTest;

TEST_F(WalletTest, CountsUpToTheExactAmountAndPaysASecondOneAtOnce) {
  game->coinText = ui::AddLabel(*SceneObject::Create("Wallet"), "", {});
  Lines finished;
  game->UpdateInGameCurrencyAnimated(100, 1, [&] { finished.push_back("first"); });
  // A second amount does not wait for the running count-up: its 1400 are in the wallet at once,
  // while the first 100 still trickle in. Its callback is not called, as the list at the end
  // shows.
  game->UpdateInGameCurrencyAnimated(1400, 1, [&] { finished.push_back("second"); });
  EXPECT_EQ(Wallet(), 1400);
  RunFrames(5);
  EXPECT_GT(Wallet(), 1400);
  EXPECT_LT(Wallet(), 1450);

  RunSeconds(1.5f);
  EXPECT_EQ(Wallet(), 1500);
  EXPECT_EQ(game->coinText->text, "1.50K");
  // A duration of zero pays and calls back before the call returns. The wallet may go below zero:
  // 1500 less 1501 leaves -1.
  game->UpdateInGameCurrencyAnimated(-1501, 0, [&] { finished.push_back("instant"); });
  EXPECT_EQ(Wallet(), -1);
  EXPECT_EQ(finished, (Lines{"first", "instant"}));
}

TEST_F(WalletTest, ACountUpCutShortPaysItsRest) {
  game->UpdateInGameCurrencyAnimated(100);
  RunFrames(3);
  Restart();
  game = Spawn<GameManager>();
  EXPECT_EQ(Wallet(), 100);

  game->UpdateInGameCurrencyAnimated(50);
  // Destroyed before a single frame has run, so the whole 50 are still owed and must be paid on
  // the way out.
  game->object().Destroy();
  RunFrames();
  game = Spawn<GameManager>();
  EXPECT_EQ(Wallet(), 150);
}

TEST_F(WalletTest, ACountUpWithoutFramesOrCutShortCallsBackOncePaid) {
  std::vector<double> paidWhenFinished;
  const auto note = [&] { paidWhenFinished.push_back(Wallet()); };
  game->SetEnabled(false);
  // A disabled manager gets no frames to count in, so the 10 are paid and reported at once. Were
  // they still pending, the next amount would lose its callback.
  game->UpdateInGameCurrencyAnimated(10, 1, note);
  game->SetEnabled(true);
  game->UpdateInGameCurrencyAnimated(90, 1, note);
  RunFrames(3);
  game->object().SetActive(false);
  RunFrames();
  // The deactivation has already paid the rest and called back, so destroying the object must not
  // do so again.
  game->object().Destroy();
  RunFrames();
  EXPECT_EQ(paidWhenFinished, (std::vector<double>{10, 100}));
}

TEST_F(WalletTest, ReadsEitherSeparatorAndReportsOtherText) {
  Device::Current().culture.decimalSeparator = ',';
  // The stored text uses a point although the device uses a comma. Reading accepts both, and
  // writing uses the device's separator.
  prefs::SetString("IN_GAME_CURRENCY_REFERENCE", "2.75");
  game->DeductInGameCurrency(0.25);
  EXPECT_EQ(prefs::GetString("IN_GAME_CURRENCY_REFERENCE"), "2,5");
  EXPECT_EQ(Wallet(), 2.5);

  prefs::SetString("IN_GAME_CURRENCY_REFERENCE", "plenty");
  game->coinText = ui::AddLabel(*SceneObject::Create("Wallet"), "", {});
  // Several frames with a wallet label, and then a direct read, may report the unreadable text
  // just once.
  RunFrames(5);
  EXPECT_EQ(Wallet(), 0);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(WalletTest, TheStartingGrantComesOnceUntilAReset) {
  const auto relaunch = [this] {
    Restart();
    game = Spawn<GameManager>();
    // Set before the first frame runs, because the grant is given during that frame.
    game->initialFinanceBoost = game->enableCurrencyForMultiLocation = true;
    game->initialBoostAmount = 500;
    RunFrames();
  };
  relaunch();
  game->DeductInGameCurrency(200);
  relaunch();
  game->ResetInGameCurrency();
  // The reset leaves the stored 300 in place. The next launch then ends at 500 and not 800, so the
  // grant replaces the old amount.
  EXPECT_EQ(prefs::GetString("IN_GAME_CURRENCY_REFERENCE_"), "300");
  relaunch();
  EXPECT_EQ(Wallet(), 500);
}

struct SpeedLog : Component {
  void Note() { speeds.push_back(GameManager::Instance->GetGameSpeed()); }

  std::vector<float> speeds;
};

class PauseTest : public EconomyTest {
 protected:
  PauseTest() {
    // Set before the listener is registered, so this change stays out of the log.
    game->SetGameSpeed(0.5f);
    game->RegisterEventOnChangingGameSpeec(log, &SpeedLog::Note);
    // Registering the same listener again must not double its notifications; the exact list in the
    // forced resume test would show it.
    game->RegisterEventOnChangingGameSpeec(log, &SpeedLog::Note);
  }

  bool IsOverlayShown() const { return game->transparentBackground->IsLive(); }

  Ref<SpeedLog> log = Spawn<SpeedLog>();
};

TEST_F(PauseTest, FadesToAStandstillAndBackToTheOldSpeed) {
  game->PauseGame();
  RunSeconds(0.76f);
  // Halfway through the fade the speed is half of the 0.5 it started from.
  EXPECT_NEAR(game->GetGameSpeed(), 0.25, 0.01);
  EXPECT_NEAR(game->transparentBackground->color.a, 0.4, 0.01);
  game->ResumeGame();
  RunSeconds(1.24f);
  EXPECT_TRUE(game->IsGamePaused()) << "a resume during the fade is refused";
  EXPECT_EQ(game->tapAnyWhereText->color.a, 1);

  game->ResumeGame();
  RunSeconds(1.1f);
  EXPECT_EQ(log->speeds.back(), 0.5);
  // The pause is measured from the first call to the accepted resume: 0.76 and 1.24 seconds make
  // 2.
  EXPECT_NEAR(game->GetPauseDuration(), 2, 0.05);
  EXPECT_FALSE(IsOverlayShown());
}

TEST_F(PauseTest, CanBeTakenBackOrRefused) {
  game->PauseGame();
  EXPECT_TRUE(IsOverlayShown());
  // A resume before the fade begins cancels the pause, so no speed change is ever announced.
  game->ResumeGame();
  RunSeconds(0.5f);
  game->DisableGamePauseFeature();
  game->PauseGame();
  RunSeconds(2);
  EXPECT_FALSE(IsOverlayShown());
  EXPECT_TRUE(log->speeds.empty());
}

TEST_F(PauseTest, AForcedResumeWaitsForAFadeAndEndsAtFullSpeed) {
  game->ForceResume();
  game->PauseGame();
  RunSeconds(0.3f);
  // The fade is cut to its end, a speed of 0, and the resume then goes to 1 instead of the earlier
  // 0.5.
  EXPECT_EQ(log->speeds, (std::vector<float>{0, 1}));
  EXPECT_FALSE(IsOverlayShown());
}

}  // namespace
}  // namespace quorin::gameplay
