/*
 * Plays a user who leaves and comes back, by moving the device clock between losing and regaining
 * focus, and checks the reward offered, its payment and the state kept afterwards. Open builds the
 * skill tree and the reward panel and is called again after a scene load or restart, because the
 * absence has to outlive both. A claim is paid out over several seconds, so tests wait before they
 * read the wallet.
 */
#include "gameplay/progression/user_retension_manager.h"
#include "tests/gameplay/economy/coin_test.h"

namespace quorin::gameplay {
namespace {

class AbsenceRewardTest : public CoinTest {
 protected:
  AbsenceRewardTest() {
    SetClock(0);
    Open();
  }

  void SetClock(double minutes) {
    const DateTime start = *DateTime::From({2024, 12, 31, 23, 0, 30});
    // The clock function captures by value, as it is called long after these locals are gone. The
    // start lies less than an hour before midnight at a year's end, so even the shortest absence
    // crosses both.
    device.now = Device::Current().now = [=] { return start + TimeSpan::FromMinutes(minutes); };
  }

  void Open() {
    const Ref<SkillTree> skills = Spawn<SkillTree>();
    for (const char* name : {"First", "Second", "Third", "Bonus"}) {
      skills->skill.push_back({.skillName = name, .maximumLevel = 2, .baseCostValue = 1600});
    }
    absence = Spawn<UserRetensionManager>([&](UserRetensionManager& manager) {
      manager.playerSkillTree = skills;
      manager.maximumDelayCounter = 720;
      manager.rewardThreshold = 0.1f;
      const Ref<UiRect> panel = ui::AddRect(ui::AddCanvas(manager.object()), "Panel");
      manager.holderReference = panel->object();
      manager.holderReference->SetActive(false);
      manager.offlineRewardAnimator = AddTriggerAnimator(manager.object());
      manager.animatorForClaimRewardWithAd = AddTriggerAnimator(*manager.object().CreateChild("Glow"));
      manager.awardAmountText = ui::AddLabel(panel, "", {});
      manager.claimRewardButton = ui::AddButton(panel, "Claim", {.at = {0, 100}, .size = {200, 60}});
      manager.claimRewardWithAdButton = ui::AddButton(panel, "Double", {.size = {200, 60}});
    });
  }

  void LeaveUntil(double minutes) {
    engine->SetFocused(false);
    // The clock moves while the focus is lost, so the manager sees the old time on leaving and the
    // new one on return.
    SetClock(minutes);
    engine->SetFocused(true);
    RunSeconds(0.3f);
  }

  bool IsOffered() const { return absence->holderReference->IsActive(); }

  Lines AnimatorStates() const {
    return {absence->offlineRewardAnimator->CurrentState(),
            absence->animatorForClaimRewardWithAd->CurrentState()};
  }

  Ref<UserRetensionManager> absence;
};

TEST_F(AbsenceRewardTest, NothingIsOfferedAtFirstAfterAShortBreakOrInAGame) {
  RunSeconds(1);
  LeaveUntil(71);
  // 71 of 720 minutes is about 0.099, just under the threshold of 0.1.
  EXPECT_FLOAT_EQ(absence->CalculateAbscenceInMinute(), 71.f / 720);
  absence->SetUserStateAsInGame();
  LeaveUntil(2000);
  // The share is capped at 1 for 2000 minutes. Nothing is offered all the same, because the user
  // is marked as in a game.
  EXPECT_EQ(absence->CalculateAbscenceInMinute(), 1);
  EXPECT_FALSE(IsOffered());
}

TEST_F(AbsenceRewardTest, AClaimPaysOnceHoweverOftenItIsPressed) {
  LeaveUntil(360);
  // Half of the maximum absence gives 450, with the doubled amount for the advert button in
  // brackets.
  EXPECT_EQ(absence->awardAmountText->text, " 450.00 (900.00)");
  EXPECT_EQ(AnimatorStates(), (Lines{"APPEAR", "ACTIVE"}));
  Click(absence->claimRewardWithAdButton);
  // The panel stays open while the reward is paid, so its buttons can still be pressed. The first
  // press decides, and the later ones neither pay nor log.
  Click(absence->claimRewardWithAdButton);
  Click(absence->claimRewardButton);
  EXPECT_TRUE(IsOffered());

  RunSeconds(8);
  EXPECT_EQ(Wallet(), 900);
  EXPECT_EQ(AnimatorStates(), (Lines{"DISAPPEAR", "DEACTIVE"}));
  EXPECT_EQ(TakeInfo(), (Lines{"Focus : NO", "Focus : YES", "Claim with Ad"}));
  EXPECT_FALSE(IsOffered());
  EXPECT_FALSE(absence->IsUserAllowedToBeRewarded());
}

TEST_F(AbsenceRewardTest, AnAbsenceIsOfferedInEveryNewSceneUntilItIsClaimed) {
  const auto reload = [this] {
    scenes::Load("second");
    RunFrames();
    Open();
    RunSeconds(0.3f);
  };
  LeaveUntil(360);
  reload();
  ASSERT_TRUE(IsOffered());

  Click(absence->claimRewardButton);
  // The scene changes while the coins are still on their way. The claim already counts as made,
  // and its 450 must arrive in the new scene.
  reload();
  EXPECT_FALSE(IsOffered());
  RunSeconds(8);
  EXPECT_EQ(Wallet(), 450);

  // A claim settles just the absence it was made for; 360 more minutes make a new one.
  LeaveUntil(720);
  EXPECT_TRUE(IsOffered());
}

TEST_F(AbsenceRewardTest, AClaimCutShortStillHidesThePanelAndStoresItsFlags) {
  LeaveUntil(360);
  Click(absence->claimRewardButton);
  // Stops the shower in the middle of its payment. The amount must still be paid in full and the
  // claim finished, or the panel would stay open and the reward could be claimed again.
  shower->object().SetActive(false);
  RunSeconds(1);
  EXPECT_EQ(Wallet(), 450);
  EXPECT_FALSE(IsOffered());
  EXPECT_FALSE(absence->IsUserAllowedToBeRewarded());
}

TEST_F(AbsenceRewardTest, WithoutAShowerAClaimIsAnErrorAndTheAbsenceStaysOnOffer) {
  shower->object().Destroy();
  LeaveUntil(360);
  Click(absence->claimRewardButton);
  // The claim fails before it marks anything as paid, so the offer stays, even across a scene
  // load.
  EXPECT_EQ(TakeErrors(), Lines{"The reward for coming back cannot be paid without a CoinReward"});
  RunSeconds(1);
  EXPECT_TRUE(IsOffered());

  scenes::Load("second");
  RunFrames();
  Open();
  RunSeconds(0.3f);
  EXPECT_TRUE(IsOffered());
}

TEST_F(AbsenceRewardTest, TheTimeOfAQuitCountsAndTheBonusSkillAddsTheLastQuarter) {
  absence->playerSkillTree->UpgradeSkill("Bonus");
  absence->playerSkillTree->UpgradeSkill("Bonus");
  Restart();
  // No focus change happens here: the absence runs from the restart. Its 780 minutes are capped at
  // 720.
  SetClock(13 * 60);
  Open();
  RunSeconds(0.3f);
  EXPECT_TRUE(IsOffered());
  // Half an absence paid 450 without the skill, which makes 900 for a full one, three quarters of
  // the 1200 shown here.
  EXPECT_EQ(absence->awardAmountText->text, " 1.20K (2.40K)");
}

TEST_F(AbsenceRewardTest, TheAmountIsCapped) {
  absence->playerSkillTree->skill[0].baseCostValue = 1e300;
  LeaveUntil(720);
  // The cap applies to the single amount, and doubling comes after it.
  EXPECT_EQ(absence->awardAmountText->text, " 100.00M (200.00M)");
}

}  // namespace
}  // namespace quorin::gameplay
