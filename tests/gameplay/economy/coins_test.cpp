/*
 * Coins are dropped, awarded and sprayed from a fountain, and the wallet must end up with the
 * exact sum. Money reaches it only after a flight, so most tests let time run before they read
 * `Wallet()`, and use the floating texts to see how an amount was split. Many of them disturb the
 * flight, with a pause, a long frame, a disabled object or a scene change, to show that nothing is
 * lost or paid twice. The last one mixes such moves at random.
 */
#include <random>

#include "tests/gameplay/economy/coin_test.h"

namespace quorin::gameplay {
namespace {

TEST_F(CoinTest, ACoinDriftsIntoThePlayerAndIsPaidOnce) {
  // With a second collider the player touches the coin twice over, and it must still be paid once.
  player->Add<BoxCollider2D>();
  const Ref<SceneObject> coin = DropCoin(12, {0, 3, 0});
  // It falls past the player 4 units to the side, and has to vanish without being paid.
  const Ref<SceneObject> missed = DropCoin(100, {4, 3, 0});
  RunSeconds(1.02f);
  EXPECT_TRUE(IsNear(coin->transform().Position(), {0, 2, 0}, 0.03f)) << "it speeds up evenly";

  ASSERT_TRUE(RunUntil([&] { return !coin; }));
  RunSeconds(0.9f);
  // The dropped coin is gone on contact, but its value is still in flight. It then arrives as two
  // coins of 6.
  EXPECT_EQ(Wallet(), 0);
  RunSeconds(0.4f);
  EXPECT_EQ(FloatingTexts(), Lines(2, "+6 $"));

  RunSeconds(3);
  EXPECT_EQ(Wallet(), 12);
  EXPECT_FALSE(missed);
  EXPECT_TRUE(coins->transform().Children().empty());
  EXPECT_EQ(FloatingTexts(), Lines{});
}

TEST_F(CoinTest, GroupsTakeTurnsAndSurviveANewLevel) {
  for (const int amount : {50, 0, -5, 100}) coins->AddCoinToUser(amount);
  coins->AddCoinToUser(7, kGold);
  // A new level begins while the groups are still being paid out, and must not cancel them.
  coins->PreProcess();
  RunSeconds(1.5f);
  // 0 and -5 produce nothing. The rest give one coin a turn: first 50, 100 and 7 give 25, 25 and
  // 7, then 50 and 100 give 25 each, and 100 alone gives its last two.
  EXPECT_EQ(FloatingTexts(), (Lines{"+25 $", "+25 $", "+7 $", "+25 $", "+25 $", "+25 $", "+25 $"}));
  EXPECT_EQ(Wallet(), 157);
}

TEST_F(CoinTest, OneLongFrameDoesNotSkipTheCredit) {
  coins->AddCoinToUser(7);
  RunFrames(3);
  // A single step of 5 seconds jumps over the whole rest of the flight, including the moment of
  // payment.
  engine->Step(5);
  EXPECT_EQ(Wallet(), 7);
}

TEST_F(CoinTest, AFlyingCoinWhoseParentIsSwitchedOffAndOnIsPaidOnceAndRemoved) {
  coins->AddCoinToUser(7);
  RunSeconds(0.3f);
  coins->object().SetActive(false);
  // Switching the parent off pays the coin at once. Switching it on again must neither resume the
  // flight nor pay a second time.
  EXPECT_EQ(Wallet(), 7);
  coins->object().SetActive(true);
  RunSeconds(3);
  EXPECT_EQ(Wallet(), 7);
  EXPECT_TRUE(scenes::FindAll<CoinMovement>().empty());
}

TEST_F(CoinTest, APauseHoldsTheDriftAndTheMagnetsTimer) {
  // Without these transitions the pause screen comes and goes at once.
  game->pauseSceneAppearDuration = game->pauseSceneDisappearDuration = 0;
  const Ref<SceneObject> coin = DropCoin(5, {8, 0, 0});
  coins->EnableMagnetAsPowerUp(0.5f);
  coins->EnableMagnetAsPowerUp(0.5f);
  game->PauseGame();
  RunSeconds(0.3f);
  const Vec3 held = coin->transform().Position();
  // Far longer than the magnet was enabled for, so it would have run out here if its timer counted
  // during a pause.
  RunSeconds(3);
  EXPECT_EQ(coin->transform().Position(), held);
  EXPECT_TRUE(coin->Get<TrailRenderer>()->IsEnabled());

  game->ResumeGame();
  RunSeconds(0.66f);
  EXPECT_TRUE(coins->IsPlayerUsingMagnet());
  EXPECT_EQ(coins->magnetEffectAnimator->CurrentState(), "ACTIVE");
  RunSeconds(0.1f);
  EXPECT_FALSE(coins->IsPlayerUsingMagnet());
  RunSeconds(5);
  EXPECT_EQ(Wallet(), 5) << "a caught coin flies on";
  EXPECT_EQ(coins->magnetEffectAnimator->CurrentState(), "DEACTIVE");
  EXPECT_FALSE(coins->magnetEffectParticleSystem->IsPlaying());
}

TEST_F(CoinTest, TheSweepCollectsOnSuccessOnly) {
  // Failure is tried first because the wallet carries over from one turn to the next and must
  // still be 0 at that point.
  for (const bool isSuccess : {false, true}) {
    coins->PreProcess();
    const Ref<SceneObject> coin = DropCoin(10, {3, 0, 0});
    RunFrames();
    coins->RestoreToDefault(isSuccess);
    RunSeconds(4);
    EXPECT_FALSE(coin);
    EXPECT_EQ(Wallet(), isSuccess ? 10 : 0);
    EXPECT_FALSE(coins->IsPlayerUsingMagnet());
  }
}

TEST_F(CoinTest, ANewLevelCallsOffTheLastOnesSweep) {
  // The two times interrupt the sweep at different moments.
  for (const float secondsOfSweep : {0.1f, 0.4f}) {
    DropCoin(10, {30, 0, 0});
    RunFrames();
    coins->RestoreToDefault(true);
    RunSeconds(secondsOfSweep);

    coins->PreProcess();
    const Ref<SceneObject> coin = DropCoin(10, {3, 0, 0});
    RunSeconds(1.02f);
    // The new coin must drift straight down. A sweep left over from the last level would pull it
    // towards the player at the origin.
    EXPECT_TRUE(IsNear(coin->transform().Position(), {3, -1, 0}, 0.03f));
  }
}

TEST_F(CoinTest, OverlappingAwardsAreEachPaidInFull) {
  Lines completed;
  shower->AwardCoin(0, 103, [&] { completed.push_back("long"); });
  // The frame puts the first award under way before the others arrive.
  RunFrames();
  shower->AwardCoin(0, 5, [&] { completed.push_back("short"); });
  shower->AwardCoin(0, -1, [&] { completed.push_back("empty"); });
  RunSeconds(0.7f);
  // Without children the loop below would check nothing and pass.
  ASSERT_FALSE(shower->transform().Children().empty());
  for (const Transform* coin : shower->transform().Children()) {
    // The limits are 0.36 of an area with sides in the ratio 9 to 16: 10 * 9 / 16 = 5.625.
    EXPECT_LE(std::abs(coin->Position().x), 0.36 * 5.625);
    EXPECT_LE(std::abs(coin->Position().y), 0.36 * 10);
  }

  RunSeconds(3);
  EXPECT_EQ(Wallet(), 108);
  // The order in which the awards finish is not part of the test. The award of -1 pays nothing but
  // still calls back.
  std::ranges::sort(completed);
  EXPECT_EQ(completed, (Lines{"empty", "long", "short"}));
}

TEST_F(CoinTest, TheShowerUsesItsLevelAndEndsWhenTheTableYieldsNothing) {
  shower->object().Get<OnDemandPrefab>()->spawnOnExactLevel = true;
  shower->AwardCoin(10, 2000);
  RunSeconds(1.5f);
  EXPECT_EQ(FloatingTexts(), Lines(2, "+1000 $"));

  shower->AwardCoin(6, 75);
  // No entry fits level 6, so the search gives up after three reports, all made within the call.
  // The 75 is paid nevertheless.
  EXPECT_EQ(TakeInfo(), Lines(3, "###Found Null Coin To Reward"));
  RunSeconds(2);
  EXPECT_EQ(Wallet(), 2075);
}

TEST_F(CoinTest, ARestThatNoCoinTypeCoversIsPaidInAFewCoins) {
  shower->object().Get<OnDemandPrefab>()->spawnOnExactLevel = true;
  shower->AwardCoin(6, 6001);
  RunSeconds(1.5f);
  EXPECT_EQ(Wallet(), 6001);
  Lines texts = FloatingTexts();
  std::ranges::sort(texts);
  // 2500 + 2500 + 1000 + 1 = 6001, so a large rest does not turn into a flood of coins. The sort
  // is by text, and a space comes before a digit, which puts "+1 $" first.
  EXPECT_EQ(texts, (Lines{"+1 $", "+1000 $", "+2500 $", "+2500 $"}));
}

TEST_F(CoinTest, AGroupSoonAfterTheLastKeepsTheShowersSpread) {
  const auto farthest = [this] {
    float y = 0;
    for (const Transform* coin : shower->transform().Children())
      y = std::max(y, std::abs(coin->Position().y));
    return y;
  };
  shower->AwardCoin(0, 5);
  RunSeconds(1.5f);
  // The view becomes far larger, so a spread measured anew would go well past the old limit of
  // 3.6. So soon after the last group the old one still applies; after the quiet 5 seconds below
  // it is measured again.
  Camera::Main()->orthographicSize = 500;
  shower->AwardCoin(0, 100);
  RunSeconds(0.5f);
  EXPECT_LE(farthest(), 0.36f * 10);

  RunSeconds(5);
  shower->AwardCoin(0, 100);
  RunSeconds(0.5f);
  EXPECT_GT(farthest(), 0.36f * 10);
}

TEST_F(CoinTest, AnAwardCutShortIsPaidInFullAndStillCallsBackOnce) {
  int calls = 0;
  // The cut that destroys the object has to come last, because the shower cannot be used after it.
  const std::function<void(CoinReward&)> cuts[] = {
      [](CoinReward& cut) { cut.SetEnabled(false); },
      [](CoinReward& cut) { cut.object().SetActive(false); },
      [](CoinReward& cut) { cut.object().Destroy(); },
  };
  for (const auto& cut : cuts) {
    // Undoes what the previous cut switched off.
    shower->SetEnabled(true);
    shower->object().SetActive(true);
    // The amount is large enough to be still under way when the cut comes 10 frames later.
    shower->AwardCoin(0, 5000, [&] { ++calls; });
    RunFrames(10);
    cut(*shower);
    RunFrames(2);
  }
  RunSeconds(3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Wallet(), 15000);
}

TEST_F(CoinTest, NeitherASceneChangeNorAQuitLosesMoneyUnderWay) {
  fountain->isMoveTowardsHUD = true;
  fountain->PreProcess(10, 0);
  fountain->AddCoinToUser(kZero, kUp, kZero);
  fountain->AddCoinToUser(kZero, kUp, kZero);
  coins->AddCoinToUser(11);
  shower->AwardCoin(0, 5000);
  RunFrames(10);
  scenes::Load("second");
  RunSeconds(1.5f);

  // A new game manager after the restart shows what was stored, not what the old one held in
  // memory. The sum is 5000 + 11 + two fountain coins of 10.
  Restart();
  game = Spawn<GameManager>();
  EXPECT_EQ(Wallet(), 5031);
}

TEST_F(CoinTest, TheWalletEqualsTheSumEarnedInARandomGame) {
  // The seed is fixed, so a game that fails can be played again.
  std::mt19937 dice(7);
  const auto roll = [&](int sides) { return static_cast<int>(dice() % sides); };
  double earned = 0;
  // Books an amount and passes it on, so that the expected sum and the game receive the same
  // number.
  const auto earn = [&](int amount) {
    earned += amount;
    return amount;
  };
  // For the three fountain coins the total is booked and a third of it passed on: a roll of 4
  // books 12 and pays 4 a coin. The direct currency change ranges from -100 to 399, so the wallet
  // may shrink as well.
  const std::vector<std::function<void()>> moves{
      [&] { DropCoin(earn(1 + roll(30)), player->transform().Position()); },
      [&] { shower->AwardCoin(roll(20), earn(roll(200))); },
      [&] { fountain->AddCoinToUser(kZero, kUp, kZero, earn(roll(50)), roll(2)); },
      [&] { fountain->AddMultipleCoinToUser(3, kZero, kZero, kZero, earn(3 * roll(9)) / 3, 0.1f); },
      [&] { fountain->isMoveTowardsHUD = roll(2); },
      [&] { roll(2) ? fountain->PostProcess() : fountain->PreProcess(1, 0); },
      [&] { game->UpdateInGameCurrencyAnimated(earn(roll(500) - 100)); },
      [&] { roll(2) ? game->PauseGame() : game->ResumeGame(); },
      [&] { roll(2) ? time->DoSlowMotion(true, 0.2f) : time->RestoreToInitialTimeScale(); },
      [&] { engine->Step(1.f + roll(3)); },
  };

  fountain->PreProcess(1, 0);
  for (int turn = 0; turn < 400; ++turn) {
    moves[roll(moves.size())]();
    RunFrames(roll(5));
  }
  RunSeconds(1);
  fountain->PostProcess();
  // Coins may still be in the air after the last turn, so the comparison waits for them to land
  // and then for the wallet to settle.
  EXPECT_TRUE(RunUntil([&] { return scenes::FindAll<CoinMovement>().empty(); }, 120));
  RunSeconds(5);
  // Guards against a game in which hardly anything was earned, where equal sums would prove
  // little.
  EXPECT_GT(earned, 5000);
  EXPECT_EQ(Wallet(), earned);
}

}  // namespace
}  // namespace quorin::gameplay
