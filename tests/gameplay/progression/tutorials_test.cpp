/*
 * Plays tutorial steps with simulated taps, swipes and callbacks, and checks what is shown, logged
 * and stored. The fixture builds a manager with two steps, of which index 1 is the one under test:
 * it shows an arrow and hides the hud while it runs, and its start and end go into a shared event
 * list. A completed step has to be reset before it can run again, so tests that replay it reset it
 * first. The last test covers a separate hint that depends on the stored level.
 */
#include "gameplay/progression/tutorial_controller.h"
#include "gameplay/progression/tutorial_manager.h"
#include "platform/engine/input.h"
#include "platform/render/camera.h"
#include "platform/storage/prefs.h"
#include "services/touch/global_touch_controller.h"
#include "tests/support/engine_test.h"
#include "tests/support/trigger_animator.h"

namespace quorin::gameplay {
namespace {

/// A hundred pixels are one metre.
class TutorialTest : public EngineTest {
 protected:
  // The default member initialisers have already made the arrow, the hud and the label, so the
  // manager's rows can refer to them here. The manager itself has to exist before Step() is used.
  TutorialTest() {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 4.8f;
    arrow->SetActive(false);
    manager = Spawn<TutorialManager>([this](TutorialManager& manager) {
      manager.tutorial = {{.name = "Run"}, {0, "Jump", "Tap to jump", label, {arrow}, {hud}}};
    });
    Step().OnTutorialStart.Add([this] { events.push_back("start"); });
    Step().OnTutorialEnd.Add([this] { events.push_back("end"); });
  }

  // The reference points into the manager's list, so it must not be kept across a change to that
  // list. On an emptied list at() throws.
  Tutorial& Step() { return manager->tutorial.at(1); }

  void Begin() {
    manager->StartTutorial(1);
    RunFrames(2);
  }

  Lines events;
  Ref<SceneObject> arrow = SceneObject::Create("Arrow");
  Ref<SceneObject> hud = SceneObject::Create("Hud");
  Ref<Text> label = Spawn<Text>();
  Ref<TutorialManager> manager;
};

TEST_F(TutorialTest, AStepShowsAfterItsDelayAndEndsOnATap) {
  Step().initialDelay = 1;
  manager->OnStartTutorialManager.Add([] { TutorialManager::Instance->StartTutorial("Jump"); });
  // This tap falls within the one-second delay and must not count towards the step. After 0.8 s
  // nothing has started, and after 1.2 s the step is up.
  Tap();
  RunSeconds(0.8f);
  EXPECT_EQ(events, Lines{});

  RunSeconds(0.4f);
  EXPECT_EQ(label->text, "Tap to jump");
  EXPECT_TRUE(arrow->IsActive() && !hud->IsActive());

  Tap();
  EXPECT_EQ(events, (Lines{"start", "end"}));
  EXPECT_EQ(TakeInfo(), Lines{"Complete By Tap"});
  EXPECT_TRUE(!arrow->IsActive() && hud->IsActive());
  Restart();
  // The key joins the step's name and its index, so renaming or moving a step loses its stored
  // completion.
  EXPECT_EQ(prefs::GetInt("TRACE_ID_FOR_COMPLETE_Jump(1)"), 1);
}

TEST_F(TutorialTest, ACompletedStepRunsAgainOnlyAfterItsOwnReset) {
  Begin();
  Tap();
  manager->ResetTutorial(0);
  Begin();
  EXPECT_EQ(TakeWarnings(), Lines{"You have already completed the tutorial, please reset to see it again"});
  EXPECT_FALSE(arrow->IsActive());

  manager->ResetTutorial("Jump");
  Begin();
  EXPECT_TRUE(arrow->IsActive());
}

TEST_F(TutorialTest, ASwipeMustGoFarEnoughTheRightWay) {
  const struct {
    // Sideways the limit lies between 145 and 155 pixels, up and down between 40 and 50. Movement
    // along an axis that the direction leaves at 0 is ignored, and the direction's length does not
    // matter. A diagonal needs both axes, so {200, 40} fails on its height.
    Vec2 direction, tooShortOrWrong, enough;
  } cases[] = {
      {{1, 0}, {145, 0}, {155, -300}},
      {{-3, 0}, {200, 0}, {-155, 0}},
      {{0, -1}, {0, -40}, {200, -50}},
      {{1, 1}, {200, 40}, {155, 50}},
  };
  const Vec2 from{300, 400};
  for (const auto& swipe : cases) {
    Step().swipeDirection = swipe.direction;
    // The case before completed the step, which would refuse to start again without a reset.
    manager->ResetAllTutorial();
    Begin();
    Drag(from, from + swipe.tooShortOrWrong);
    Press(from);
    MovePointer(from + swipe.enough);
    // The pointer has gone far enough by now, but a cancelled touch must not complete the step.
    input::SendCancel();
    RunFrames(2);
    EXPECT_TRUE(arrow->IsActive());
    Drag(from, from + swipe.enough);
    EXPECT_FALSE(arrow->IsActive());
  }
}

TEST_F(TutorialTest, ACallbackStepWaitsForItsOwnIndex) {
  Step().breakByCallback = true;
  Begin();
  manager->CompleteTutorialByCallback(0);
  Tap();
  EXPECT_EQ(events, Lines{"start"});

  manager->CompleteTutorialByCallback(1);
  RunFrames();
  EXPECT_EQ(events, (Lines{"start", "end"}));
  EXPECT_EQ(TakeInfo(), Lines{"Breaked By Callback"});
}

TEST_F(TutorialTest, UnknownStepsAreErrors) {
  for (const int index : {-1, 2}) {
    manager->StartTutorial(index);
    manager->ResetTutorial(index);
    manager->CompleteTutorialByCallback(index);
  }
  // Two indices, one on either side of the valid 0 and 1, times three calls make six errors.
  EXPECT_EQ(TakeErrors(), Lines(6, "Invalid Tutorial Index"));
  manager->tutorial.clear();
  manager->CompleteTutorialByCallback(0);
  EXPECT_EQ(TakeErrors(), Lines{"Invalid Tutorial Index"});
  manager->StartTutorial("Swim");
  manager->ResetTutorial("Swim");
  EXPECT_EQ(TakeErrors(), Lines(2, "Invalid Tutorial Name"));
}

TEST_F(TutorialTest, TheHintShowsOnEarlyLevelsAndHidesOnATouchOnlyWhenAsked) {
  Spawn<service::GlobalTouchController>()->EnableTouchController();
  const Ref<TutorialController> hint = Spawn<TutorialController>();
  const Ref<Animator> animator = hint->tutorialAnimator = AddTriggerAnimator(hint->object());
  hint->levelManagerReference = Spawn<LevelManager>();

  // The level is written straight to storage after the manager was spawned, so the hint has to
  // read it when asked. At 3 both showing and hiding are ignored, while 2 is still early enough.
  prefs::SetInt(LevelManager::PP_LEVEL_TRACKER, 3);
  hint->ShowTutorial(true);
  hint->HideTutorial();
  RunFrames();
  EXPECT_EQ(animator->CurrentState(), "idle");

  prefs::SetInt(LevelManager::PP_LEVEL_TRACKER, 2);
  hint->ShowTutorial(true);
  // The hint is already up, so this call must not withdraw the earlier wish to hide on a touch.
  hint->ShowTutorial(false);
  RunFrames();
  EXPECT_EQ(animator->CurrentState(), "APPEAR");
  Tap();
  EXPECT_EQ(animator->CurrentState(), "DISAPPEAR");

  hint->ShowTutorial(false);
  Tap();
  EXPECT_EQ(animator->CurrentState(), "APPEAR");
}

}  // namespace
}  // namespace quorin::gameplay
