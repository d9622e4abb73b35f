/*
 * Checks on a running level that the HUD keeps to the edges of the screen and that an end panel
 * takes over from the continue button. Both tests set that button's scale to 1 by hand, so that it
 * is measured and hit at full size.
 */
#include "platform/engine/timing.h"
#include "platform/ui/widgets.h"
#include "tests/game/level_flow_test.h"

namespace {

using HudTest = LevelFlowTest;

TEST_F(HudTest, ItLeavesTheMiddleOfAnyScreenToTheStuntman) {
  const auto card = hud.manager->objectiveRect;
  hud.continueRect->transform().SetLocalScale(1.f);
  for (const Vec2 screen : {Vec2(540, 960), Vec2(1080, 2340), Vec2(1280, 720)}) {
    // Heights count from the bottom: on 1280 by 720 the card stays above 590 and the button below
    // 101.
    Device::Current().screenSize = screen;
    EXPECT_GE(card->OnScreen().Min().y, 0.82f * screen.y);
    EXPECT_LE(hud.continueRect->OnScreen().Max().y, 0.14f * screen.y);
    for (const auto& piece : hud.manager->startRectTransform->object().GetAllInChildren<UiRect>()) {
      EXPECT_LE(piece->OnScreen().Max().y, screen.y / 3);
    }
  }
}

TEST_F(HudTest, AnEndPanelReplacesContinueAndPopsInWithoutTweensOrGameTime) {
  hud.continueRect->transform().SetLocalScale(1.f);
  EXPECT_EQ(ui::ControlAt(hud.continueRect->ScreenCenter()).Get(), hud.continueButton.Get());

  const Ref<Button> restart = hud.manager->restartBtn;
  hud.manager->levelFailRect->object().SetActive(true);
  EXPECT_FALSE(hud.continueButton->IsUsable());
  EXPECT_EQ(restart->transform().LocalScale(), kZero);

  // With tweens killed and game time stopped, only something that runs on real time can still grow
  // the button from zero.
  tween::KillAll();
  timing::SetScale(0);
  RunSeconds(0.6f);
  EXPECT_EQ(restart->transform().LocalScale(), kOne);
  EXPECT_EQ(ui::ControlAt(restart->OnScreen().Center()).Get(), restart.Get());
}

}  // namespace
