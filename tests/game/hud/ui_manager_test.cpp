/*
 * Plays the HUD of a running level through its prompt, hint, outcome panels and buttons. An
 * outcome call waits about two seconds, asks for an advert, shows its panel and sends its reports;
 * a button then reloads the level or opens the next. Opening a level builds a new HUD and replaces
 * `hud`, so widgets have to be read through `hud` again after each change of scene. TakeReports
 * empties the info log, which fixes the order in which log lines can be counted.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/ui/widgets.h"
#include "tests/game/level_flow_test.h"

namespace {

using Taluvex::LevelSave;
using testing::ElementsAre;
using testing::HasSubstr;

float ScaleOf(Ref<UiRect> rect) {
  return rect->transform().LocalScale().x;
}

/// Notes how many interstitials had been asked for when its panel showed.
class PanelWitness final : public Component {
 public:
  // Must be set before the panel becomes active, because calling an empty std::function throws.
  std::function<int()> countAdverts;
  // Stays -1 if the panel is never enabled, which tells that apart from a panel shown before any
  // advert.
  int advertsWhenShown = -1;

  void OnEnable() override { advertsWhenShown = countAdverts(); }
};

class UIManagerTest : public LevelFlowTest {
 protected:
  UIManagerTest() {
    // The level sends its start reports about ten frames in; they are let through and dropped so
    // that tests see only their own.
    RunFrames(10);
    TakeReports();
  }
};

TEST_F(UIManagerTest, BothLevelTextsHaveAtLeastTwoDigits) {
  const std::pair<int, std::string> cases[] = {{9, "Scene 09"}, {10, "Scene 10"}, {123, "Scene 123"}};
  for (const auto& [level, text] : cases) {
    // The number is kept in the level save and not in the HUD, so it survives the restart that
    // makes the new HUD show it.
    LevelSave::Instance->levelNo = level;
    hud.manager->RestartLevel();
    RunFrames(2);
    EXPECT_EQ(hud.manager->levelNoStartText->text, text);
    EXPECT_EQ(hud.manager->levelNoSceneText->text, text);
  }
}

TEST_F(UIManagerTest, ThePromptPulsesUntilTheFirstTapAndThenTheBadgeBlinks) {
  const Ref<UiRect> prompt = hud.manager->startTextRectTransform;
  EXPECT_TRUE(RunUntil([&] { return ScaleOf(prompt) > 1.19f; }, 1));
  EXPECT_TRUE(RunUntil([&] { return ScaleOf(prompt) < 1.02f; }, 1));
  EXPECT_EQ(hud.manager->recImage->color.a, 1);

  hud.manager->DisableStartGUI();
  const float stoppedAt = ScaleOf(prompt);
  RunSeconds(1.5f);
  // An exact match, since the pulse has to stop where it was and not run on or spring back to 1.
  EXPECT_EQ(ScaleOf(prompt), stoppedAt);
  EXPECT_EQ(ScaleOf(hud.manager->startRectTransform), 0);
  // The badge fades out in 1.5 seconds and back in during the next 1.5.
  EXPECT_NEAR(hud.manager->recImage->color.a, 0, 0.03f);
  RunSeconds(1.5f);
  EXPECT_NEAR(hud.manager->recImage->color.a, 1, 0.03f);
}

TEST_F(UIManagerTest, TheHintFillsItsLeftAndThenItsRightArrowInEveryPassUntilItIsDisabled) {
  // These refer to fields of the open level's images, so they hold only as long as this test does
  // not change the scene.
  const float& left = hud.leftArrow->object().Get<Image>()->fillAmount;
  const float& right = hud.rightArrow->object().Get<Image>()->fillAmount;
  hud.manager->EnableTutorial();
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(RunUntil([&] { return left > 0.9f; }, 2));
    EXPECT_EQ(right, 0);
    EXPECT_EQ(ScaleOf(hud.manager->tutorialRect), 1);
    ASSERT_TRUE(RunUntil([&] { return right > 0.9f; }, 2));
    // Both arrows must be empty again before the next pass, or the first wait of that pass would
    // succeed on the old fill.
    ASSERT_TRUE(RunUntil([&] { return left == 0 && right == 0; }, 2));
  }

  hud.manager->DisableTutorial();
  RunSeconds(1.2f);
  EXPECT_EQ(ScaleOf(hud.manager->tutorialRect), 0);
}

TEST_F(UIManagerTest, AnOutcomeAsksForAnAdvertAndThenShowsItsPanelAndIsReportedTwoSecondsLater) {
  const Ref<PanelWitness> failPanel = hud.manager->levelFailRect->object().Add<PanelWitness>();
  failPanel->countAdverts = [this] { return CountLogged("[adverts] show interstitial"); };
  hud.manager->LevelFail();
  RunSeconds(1.9f);
  EXPECT_FALSE(hud.manager->levelFailRect->object().IsActive());
  EXPECT_EQ(TakeReports(), Lines{});
  RunSeconds(0.8f);
  EXPECT_TRUE(hud.manager->levelFailRect->object().IsActive());
  EXPECT_FALSE(hud.manager->levelCompleteRect->object().IsActive());
  EXPECT_EQ(failPanel->advertsWhenShown, 1);
  // Has to come before TakeReports, which takes the advert lines out of the log as well.
  EXPECT_EQ(CountLogged("[adverts] show interstitial"), 1);
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("fail World01 Level 1"),
                                         HasSubstr("level fail missionID=1 missionAttempt=1")));

  Click(hud.manager->restartBtn);
  RunSeconds(1);
  // Drops the start reports of the second attempt and the earlier advert line, so the count below
  // covers the second outcome alone.
  TakeReports();
  hud.manager->LevelComplete();
  RunSeconds(2.7f);
  EXPECT_TRUE(hud.manager->levelCompleteRect->object().IsActive());
  EXPECT_FALSE(hud.manager->levelFailRect->object().IsActive());
  EXPECT_EQ(CountLogged("[adverts] show interstitial"), 0) << "too soon after the last";
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("complete World01 Level 1"),
                                         HasSubstr("level complete missionID=1 missionAttempt=2")));

  Click(hud.manager->nextBtn);
  EXPECT_EQ(scenes::Active().name, "two");
}

TEST_F(UIManagerTest, OnlyTheFirstPressLeavesAndItEndsTweensAndPendingPanels) {
  // Its owner outlives the level and its 60 seconds cannot run out here, so it is inactive below
  // only if leaving kills it.
  const Tween lasting = tween::DelayedCall(LevelSave::Instance, 60, [] {});
  hud.manager->LevelFail();
  RunFrames(5);
  hud.manager->NextLevel();
  // Had this press counted, the level would be 3 in scene "one"; had the restart counted, the
  // attempt would be 2.
  hud.manager->NextLevel();
  hud.manager->RestartLevel();
  EXPECT_FALSE(lasting.IsActive());

  // Runs past the two seconds after which the failure would have been reported.
  RunSeconds(3);
  EXPECT_EQ(scenes::Active().name, "two");
  EXPECT_EQ(LevelSave::Instance->levelNo, 2);
  EXPECT_EQ(LevelSave::Instance->attemptPerLevel, 1);
  EXPECT_EQ(CountLogged("level fail"), 0);
}

}  // namespace
