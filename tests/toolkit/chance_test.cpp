/*
 * Checks weighted random picks, both by counting many rolls and by setting up states whose outcome
 * is certain. The plain list rolls by weight alone, while the others also correct for what came up
 * before, so their tests write the history directly and then read the adjusted chances.
 */
#include <set>

#include "tests/support/engine_test.h"
#include "toolkit/chance/chance_keeper.h"
#include "toolkit/chance/chanced_list.h"
#include "toolkit/chance/pseudo_random_arbitrator.h"

namespace {

using ChanceTest = EngineTest;
using namespace VEKT;

TEST_F(ChanceTest, RollsFollowTheWeightsAndMayReformThem) {
  ChancedList<char> list;
  list.Add('A', 1);
  list.Add('B', 3);
  int timesA = 0;
  for (int roll = 0; roll < 4000; ++roll) timesA += list.Roll(-1) == 'A';
  // A has 1 of 4 parts of the weight. The spread of such a count is about 27, so 100 leaves ample
  // room.
  EXPECT_NEAR(timesA, 1000, 100);

  list.ResetChanceFor('A', 0);
  EXPECT_EQ(list.Roll(0.5f), 'B');
  // The roll multiplied the picked item's weight by 0.5. Starting from 3, this also shows that the
  // 4000 rolls with -1 changed nothing.
  EXPECT_EQ(list.GetChanceFor('B'), 1.5f);
  list.ResetChanceFor('C', 1);
  EXPECT_EQ(list.GetChanceFor('C'), 0);
  EXPECT_EQ(TakeErrors(), (Lines{"Item not found", "Item not found"}));
}

TEST_F(ChanceTest, OneShotRollsGiveEachItemOnceAndThenTheDummy) {
  ChancedList<int> list{.dummy = -1};
  for (int item : {1, 2, 3}) list.Add(item, item);
  EXPECT_EQ((std::set{list.RollOneShot(), list.RollOneShot(), list.RollOneShot()}), (std::set{1, 2, 3}));
  EXPECT_EQ(list.RollOneShot(), -1);
  EXPECT_EQ(TakeErrors(), Lines{"Fallen Through!!"});
}

TEST_F(ChanceTest, TightnessWeighsAgainstWhatCameUpTooOftenOrFavoursRepeats) {
  PseudoChancedList<char> list;
  list.Add('A', 2);
  list.Add('B', 2);
  list.Normalize();
  list.pseudoList = {0, 0, 0, 0, 0, 0, 0, 1, 1};
  // These chances force the pick of A, which makes it 8 of 10 in the history. Its share is 0.3
  // above the fair 0.5, and half of that moves from A to B.
  list.chances = {1, 0};
  EXPECT_EQ(list.Roll(), 'A');
  EXPECT_FLOAT_EQ(list.chances[0], 0.35f);
  EXPECT_FLOAT_EQ(list.chances[1], 0.65f);

  list.tightnessFactor = -2;
  for (int roll = 0; roll < 30; ++roll) {
    const int picked = list.GetIndex(list.Roll());
    // With a negative factor, the item just picked gets its base 0.5 plus 2, and the other stays
    // at 0.5, whatever the history holds.
    EXPECT_TRUE(list.chances[picked] == 2.5f && list.chances[1 - picked] == 0.5f);
  }
  EXPECT_EQ(list.pseudoList.size(), 20);
}

TEST_F(ChanceTest, AKeeperSharesItsRollsOutEvenlyOnceInitialised) {
  const auto rock = MakeAsset<Template>([](SceneObject&) {}), tree = MakeAsset<Template>([](SceneObject&) {});
  const auto keeper = MakeAsset<ChanceKeeper>();
  keeper->options = {{rock, 1}, {tree, 4}};
  EXPECT_FALSE(keeper->Roll());
  EXPECT_EQ(TakeErrors(), Lines{"Chance Manager not initialized..."});

  keeper->Init();
  int rocks = 0;
  for (int roll = 0; roll < 200; ++roll) rocks += keeper->Roll() == rock;
  // Independent rolls would stray by about 5.7 as a matter of course, so a margin of 6 relies on
  // the correction by past picks.
  EXPECT_NEAR(rocks, 40, 6);
}

TEST_F(ChanceTest, TheArbitratorCorrectsByAllPicksSoFar) {
  PseudoRandomArbitrator arbitrator({{u'a', 0.5f}, {u'b', 0.5f}}, 1);
  arbitrator.data[0].occurances = 3;
  arbitrator.data[1].occurances = 1;
  arbitrator.totalOccurances = 4;
  const char16_t picked = arbitrator.Arbitrate();
  // Worked out from the counts before this pick: A had 3 of 4, so 0.5 + (0.5 - 0.75) = 0.25.
  EXPECT_EQ(arbitrator.data[0].currentProbability, 0.25f);
  EXPECT_EQ(arbitrator.data[0].occurances, picked == u'a' ? 4 : 3);
  EXPECT_EQ(arbitrator.totalOccurances, 5);

  PseudoRandomArbitrator hopeless({{u'a', 0}}, 1);
  // When nothing can be picked, the result is a placeholder and no occurrence is counted.
  EXPECT_TRUE(hopeless.Arbitrate() == u'?' && hopeless.totalOccurances == 0);
  EXPECT_EQ(TakeErrors(), Lines{"We are in trouble here!!"});
}

}  // namespace
