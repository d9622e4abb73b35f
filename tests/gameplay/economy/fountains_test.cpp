/*
 * Sends coins and point labels on their way, then checks their place and scale after a number of
 * frames, the level total and the wallet. CoinTest leaves the level unstarted, while FountainTest
 * first calls PreProcess, which makes a coin worth 10. An earning counts towards the level as soon
 * as it is made but reaches the wallet later, so tests let seconds pass before they read the
 * wallet.
 */
#include "gameplay/economy/fountains/point_earning_controller.h"
#include "platform/render/drawables/text_mesh.h"
#include "platform/storage/prefs.h"
#include "services/monetization/global_monetization_state_controller.h"
#include "tests/gameplay/economy/coin_test.h"

namespace quorin::gameplay {
namespace {

class FountainTest : public CoinTest {
 protected:
  FountainTest() { fountain->PreProcess(10, 0); }

  void Earn(double multiplier = 1) { fountain->AddCoinToUser(kZero, {4, 0, 0}, kZero, multiplier); }
  static Ref<SceneObject> CoinInFlight() { return scenes::FindTagged("FountainCoin"); }
  static auto CountInFlight() {
    return std::ranges::count(scenes::ActiveObjects(), "FountainCoin",
                              [](auto object) { return object->tag; });
  }
};

TEST_F(CoinTest, ACoinFliesWithoutAnErrorBeforeTheFirstLevelAndBeforeATimeController) {
  fountain->isMoveTowardsHUD = true;
  fountain->AddCoinToUser(kZero, kUp, kZero);
  RunSeconds(3);
  // This coin left before PreProcess had given it a worth. It must still finish its flight, and
  // the total of 10 at the end shows that it paid nothing.
  EXPECT_FALSE(scenes::FindTagged("FountainCoin"));

  time->object().Destroy();
  RunFrames();
  // The level starts while no time controller exists, and the new one arrives just before the
  // coin. The fountain must therefore cope with a controller that appears after PreProcess.
  fountain->PreProcess(10, 0);
  time = Spawn<TimeController>();
  fountain->AddCoinToUser(kZero, kUp, kZero);
  RunSeconds(3);
  EXPECT_EQ(Wallet(), 10);
}

TEST_F(FountainTest, ACoinFliesTwoLegsAtItsOwnPaceInSlowMotion) {
  time->DoSlowMotion(false, 0.01f, 0.25f);
  RunFrames(2);
  // A multiplier of 3 on a worth of 10 adds 30 to the level total at once, while the wallet gets
  // it after both legs.
  Earn(3);
  EXPECT_EQ(fountain->GetNumberOfCoinEarnedInThisLevel(), 30);
  const Transform& coin = CoinInFlight()->transform();
  RunFrames(10);
  EXPECT_TRUE(IsNear(coin.Position(), {2, 0, 0}));
  EXPECT_TRUE(IsNear(coin.LocalScale(), Vec3(0.25f)));
  RunFrames(14);
  EXPECT_TRUE(IsNear(coin.Position(), {4, 2, 0}));
  EXPECT_TRUE(IsNear(coin.LocalScale(), Vec3(0.75f)));

  RunSeconds(6);
  EXPECT_FALSE(CoinInFlight());
  EXPECT_EQ(Wallet(), 30);
}

TEST_F(FountainTest, EarningsWithinTheGapRideOnTheNextCoinToTheHud) {
  fountain->isMoveTowardsHUD = true;
  Earn();
  RunFrames(3);
  // Comes three frames after the first coin, still within the gap, so no coin leaves and its 10
  // are stacked.
  Earn();
  EXPECT_EQ(CountInFlight(), 1);
  RunFrames(5);
  // The gap has passed, so this coin takes the stacked 10 along with its own 10. The next earning,
  // 4 times 10, falls within the new gap and is stacked as 40.
  Earn();
  Earn(4);
  EXPECT_EQ(CountInFlight(), 2);
  EXPECT_EQ(Wallet(), 0);

  fountain->PostProcess();
  EXPECT_EQ(Wallet(), 40) << "what is still stacked";
  // Starts a new level while coins worth 10 and 20 still fly. They keep the worth they left with,
  // whatever the new value of 99, and bring the wallet from 40 to 70.
  fountain->PreProcess(99, 0);
  RunSeconds(4);
  EXPECT_EQ(Wallet(), 70);
  EXPECT_EQ(fountain->GetNumberOfCoinEarnedInThisLevel(), 0) << "those coins were of the level before";
}

TEST_F(FountainTest, ARowOfCoinsIgnoresTheGap) {
  // A row of no coins must launch nothing, or the count and the wallet below would be higher.
  fountain->AddMultipleCoinToUser(0, kZero, kUp, kZero, 1, 0.04f);
  fountain->AddMultipleCoinToUser(3, kZero, kUp, kZero, 1, 0.04f);
  RunFrames(2);
  EXPECT_EQ(CountInFlight(), 2);
  RunSeconds(2);
  EXPECT_EQ(Wallet(), 30);
}

TEST_F(FountainTest, TheBoosterDoublesAnEarning) {
  const auto boosters = Spawn<service::GlobalMonetizationStateController>();
  boosters->earningBooster =
      Spawn<service::UIMonetizationController>([](service::UIMonetizationController& booster) {
        booster.trackerName = "Earning";
        booster.adButton = booster.object().Add<Button>();
      });
  fountain->globalMonetizationStateControllerReference = boosters;
  Earn(3);
  // The booster's tracker name is part of this key. Before the key is set the same earning gives
  // 30, afterwards 60.
  prefs::SetInt("TRACKER_FOR_ACTIVE_Earning_MONETIZATION", 1);
  Earn(3);
  EXPECT_EQ(fountain->GetNumberOfCoinEarnedInThisLevel(), 30 + 60);
}

TEST_F(FountainTest, ALegOfNoLengthGivesAFiniteScale) {
  // Leaves a leg whose start and end coincide, where a share of the distance covered would be 0
  // divided by 0.
  fountain->animationPosition = kZero;
  Earn();
  RunFrames(5);
  EXPECT_TRUE(IsNear(CoinInFlight()->transform().Position(), {2, 0, 0}));
  EXPECT_EQ(CoinInFlight()->transform().LocalScale(), kOne);
}

TEST_F(FountainTest, PointsShowTheirAmountAndLeaveTheWalletAlone) {
  const Ref<PointEarningController> points = Spawn<PointEarningController>();
  points->pointContainer = PoolOf([](SceneObject& root) { root.Add<TextMesh>(); });
  points->transformRefereneOfWorldSpaceCanvas = texts->transform();
  points->transformReferenceOfCamera = Camera::Main()->transform();
  points->animationPosition = {0, 4, 0};
  points->PreProcess(600);
  points->AddPointToUser({10, 0, 0}, {0, 2, 0}, 3, kGold);

  const Ref<TextMesh> label = texts->GetInChildren<TextMesh>();
  // The amount is 600 times 3, or 1800, which the label rounds to whole thousands.
  EXPECT_EQ(label->text, "2K$");
  EXPECT_TRUE(IsNear(label->transform().Forward(), Normalized({1, 0, 1})));
  RunFrames(9 + 5);
  EXPECT_TRUE(IsNear(label->transform().Position(), {10, 4, 0}));
  EXPECT_TRUE(IsNear(label->transform().LocalScale(), Vec3(0.5f)));
  RunSeconds(1);
  EXPECT_FALSE(label->IsLive());

  points->AddPointToUser(kZero, kZero);
  // The label seen earlier is live again with a new text, so the pool lends the same copy twice.
  EXPECT_EQ(label->text, "600$");
  EXPECT_EQ(label->color, kGold);
  EXPECT_EQ(points->GetNumberOfPointEarnedInThisLevel(), 2400);
  RunSeconds(2);
  EXPECT_EQ(Wallet(), 0);
}

}  // namespace
}  // namespace quorin::gameplay
