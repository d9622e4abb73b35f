/*
 * Checks how skill levels and the player's level move, what a skill costs and yields, and what
 * comes back for input out of range. A tree is spawned from one row, driven by index or by name,
 * and spawned again from the same row to show which state was stored. Log lines are taken after
 * the calls that cause them, and a later take does not see lines already taken.
 */
#include "gameplay/progression/level_manager.h"
#include "gameplay/progression/skill_tree.h"
#include "tests/support/engine_test.h"

namespace quorin::gameplay {
namespace {

class SkillTreeTest : public EngineTest {
 protected:
  Ref<SkillTree> TreeOf(Skill row) {
    return Spawn<SkillTree>([&](SkillTree& tree) { tree.skill = {row}; });
  }

  Skill speed{.skillName = "Speed",
              .maximumLevel = 10,
              .stateBaseValue = 10,
              .stateIncreaseFactor = 0.1f,
              .baseCostValue = 100,
              .costIncreasedFactor = 0.1f};
};

TEST_F(SkillTreeTest, LinearSkillGrowsAndSurvivesARestart) {
  Ref<SkillTree> tree = TreeOf(speed);
  // The cost is read before the upgrade, so the loop sees levels 0, 1 and 2. Each cost builds on
  // the last: 100 * 2.1 = 210, then 210 * 3.2 = 672.
  for (const double cost : {100, 210, 672}) {
    EXPECT_NEAR(tree->GetUpgradeCostForNextLevel(0), cost, 1e-3);
    tree->UpgradeSkill("Speed");
  }

  Restart();
  tree = TreeOf(speed);
  // The row is unchanged, so the level of 3 has to come from storage. Three linear steps of 10 *
  // 0.1 make 13, and a level equal to the maximum is already out of range.
  EXPECT_FLOAT_EQ(tree->GetCurrentStatOfSkill("Speed"), 13);
  EXPECT_FLOAT_EQ(tree->GetUpgradeProgression(0), 0.3f);
  EXPECT_FLOAT_EQ(tree->GetStatOfLevelAtSkill(0, 9), 19);
  EXPECT_EQ(tree->GetStatOfLevelAtSkill(0, 10), -1);
}

TEST_F(SkillTreeTest, CompoundingSkillCountsItsCostFromTheInitialLevel) {
  speed.stateIncreaseByPercentage = true;
  speed.initialLevel = 1;
  speed.baseCostValue = 1;
  speed.costIncreasedFactor = 0.5f;
  const Ref<SkillTree> tree = TreeOf(speed);
  tree->UpgradeSkill(0);
  tree->UpgradeSkill(0);
  // Level 3 is the initial 1 plus two upgrades, so the stat is 10 * 1.1^3 = 13.31 and the cost is
  // the sum of three terms.
  EXPECT_NEAR(tree->GetCurrentStatOfSkill(0), 13.31, 1e-4);
  EXPECT_NEAR(tree->GetUpgradeCostForNextLevel(0), 1 + std::sqrt(2) + 2, 1e-9);

  tree->ResetSkill(0);
  EXPECT_EQ(tree->GetUpgradeCostForNextLevel(0), 0);
  EXPECT_EQ(TreeOf(speed)->GetCurrentLevelOfSkill(0), 1);
}

TEST_F(SkillTreeTest, LevelsStopAtBothEnds) {
  const Ref<SkillTree> tree = TreeOf({.skillName = "Jump", .initialLevel = 3, .maximumLevel = 2});
  EXPECT_EQ(tree->GetCurrentLevelOfSkill(0), 2);
  EXPECT_EQ(TakeInfo(), Lines{"The player has already reached the maximum level of : Jump"});

  tree->skill[0].initialLevel = 0;
  EXPECT_EQ(tree->GetUpgradeCostForNextLevel(0), -1);
  EXPECT_EQ(TakeInfo(), Lines{"Already Reached Maximum Level"});

  // The level is still 2 here, so two steps reach 0 and the third gives the warning.
  for (int step = 0; step < 3; ++step) tree->DegradeSkill("Jump");
  EXPECT_EQ(tree->GetCurrentLevelOfSkill(0), 0);
  EXPECT_EQ(TakeWarnings(), Lines{"The Skill Level Cannot Be Degrade than 0 : Jump"});
}

TEST_F(SkillTreeTest, UnknownSkillsGiveSentinels) {
  const Ref<SkillTree> tree = TreeOf(speed);
  for (const SkillTree::SkillId id : std::vector<SkillTree::SkillId>{-1, 1, "Luck"}) {
    tree->UpgradeSkill(id);
    EXPECT_EQ(tree->GetCurrentLevelOfSkill(id), -1);
    EXPECT_EQ(tree->GetCurrentStatOfSkill(id), -1);
  }
  // The sentinel depends on the kind of id: 0 for a bad index, -1 for an unknown name.
  EXPECT_EQ(tree->GetUpgradeCostForNextLevel(-1), 0);
  EXPECT_EQ(tree->GetUpgradeCostForNextLevel("Luck"), -1);
  EXPECT_EQ(tree->GetSkillName(-1), "Invalid SkillIndex");
  EXPECT_EQ(tree->GetCurrentLevelOfSkill(0), 0);
}

using LevelManagerTest = EngineTest;

TEST_F(LevelManagerTest, WrapsAroundAndSurvivesARestart) {
  const auto tenLevels = [](LevelManager& manager) {
    manager.maxLevel = 10;
    manager.levelInfoContainer = MakeAsset<LevelInfoContainer>();
    manager.levelInfoContainer->levelInfos = {{.numberOfColorGun = 3, .durationOfEachRound = 20}};
  };
  Spawn<LevelManager>(tenLevels)->DecreaseLevel(2);

  Restart();
  const Ref<LevelManager> levels = Spawn<LevelManager>(tenLevels);
  EXPECT_FLOAT_EQ(levels->GetLevelProgression(), 0.9f);
  EXPECT_EQ(levels->GetNumberOfColorGunForCurrentLevel(), -1);
  EXPECT_EQ(TakeErrors(), Lines{"Invalid Level Index : 9"});

  // Steps past an end drop the excess: 9 + 3 lands on 0, not on 2.
  levels->IncreaseLevel(3);
  EXPECT_EQ(levels->GetCurrentLevel(), 0);
  EXPECT_EQ(levels->GetDurationOfEachRoundForCurrentLevel(), 20);
}

}  // namespace
}  // namespace quorin::gameplay
