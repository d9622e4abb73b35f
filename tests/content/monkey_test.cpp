/*
 * Plays each level with random taps, drags and waits drawn from a seed, and checks that the
 * attempt still ends properly. Attempt opens the level, fools around until an outcome appears or
 * the antics run out, then plays on sensibly so that the level can end. After that it checks the
 * panels, the transforms and the logged errors, and leaves by the end panel's button.
 */
#include <cstdlib>
#include <random>

#include "game/hud/ui_manager.h"
#include "game/progress/level_save.h"
#include "platform/math/scalar.h"
#include "platform/ui/ui_rect.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace playtest;
using Taluvex::kAllLimbs;
using Taluvex::LevelSave;
using Taluvex::Limb;
using Taluvex::UIManager;

/// Attempts at each level. Set `MONKEY_SEEDS` for a longer hunt.
int SeedCount() {
  const char* setting = std::getenv("MONKEY_SEEDS");
  return setting ? std::atoi(setting) : 3;
}

/// Plays one level as wildly as a pointer can.
class MonkeyTest : public LevelTest, public testing::WithParamInterface<std::string> {
 public:
  using LevelTest::LevelNames;

 protected:
  void Attempt(int seed) {
    _dice.seed(seed);
    // The device gets the seed as well as the dice, so that a failing attempt can be played again.
    device.randomSeed = seed;
    frameSeconds = 1.f / OneOf(std::array{10, 20, 30, 60});
    Open(GetParam());
    Tap(Anywhere());
    for (int antic = 0; antic < 60 && Outcomes().empty(); ++antic) FoolAround();
    for (int second = 0; second < 60 && Outcomes().empty(); ++second) MoveThingsAlong();

    // Time for a second outcome to turn up, which the count below would then catch.
    RunSeconds(5);
    ASSERT_EQ(Outcomes().size(), 1u);
    const UIManager& hud = *UIManager::Instance;
    EXPECT_NE(hud.levelCompleteRect->object().IsActive(), hud.levelFailRect->object().IsActive());
    ExpectFiniteTransforms();
    LeaveWithADoubleClick();
    EXPECT_EQ(TakeErrors(), Lines{});
  }

 private:
  float Between(float least, float most) {
    // Scaled by hand from the raw draw, since the standard distributions may give other numbers on
    // another library.
    return Lerp(least, most, _dice() / static_cast<float>(_dice.max()));
  }
  Vec2 Anywhere(float margin = 0) { return {Between(-margin, 540 + margin), Between(-margin, 960 + margin)}; }

  template <class List>
  typename List::value_type OneOf(const List& list) {
    return list[_dice() % list.size()];
  }

  // With a handle on screen, 35 % of antics drag it nearby and 20 % drag it as far as 2000 pixels
  // off the screen. Without one, those draws become taps, so 70 % are taps. One in a hundred waits
  // 30 seconds.
  void FoolAround() {
    const float choice = Between(0, 1);
    const std::optional<Vec2> handle = HandleOnScreen(OneOf(kAllLimbs));
    if (choice < 0.55f && handle) {
      const Vec2 nearby = *handle + Vec2{Between(-150, 150), Between(-150, 150)};
      Drag(*handle, choice < 0.35f ? nearby : Anywhere(2000));
    } else if (choice < 0.7f) {
      Tap(Anywhere());
    } else if (choice < 0.8f) {
      ClickContinue(OneOf(std::array{1, 2, 3}));
    } else {
      RunSeconds(choice < 0.99f ? Between(0, 1) : 30);
    }
  }

  /// Does what a player who wants to get on would do.
  void MoveThingsAlong() {
    ClickContinue(1);
    for (const Limb limb : kAllLimbs) {
      // The outcome is asked for again before each tap, as the tap before may have ended the
      // level.
      if (const auto handle = HandleOnScreen(limb); handle && Outcomes().empty()) Tap(*handle);
    }
    RunSeconds(1);
  }

  void ClickContinue(int clicks) {
    for (int click = 0; click < clicks && Outcomes().empty(); ++click) {
      if (const auto button = ButtonOnScreen("Continue")) Tap(*button);
    }
  }

  static void ExpectFiniteTransforms() {
    for (const Ref<SceneObject>& object : scenes::ActiveObjects()) {
      const Transform& transform = object->transform();
      EXPECT_TRUE(IsFinite(transform.Position()) && IsFinite(transform.Rotation()) &&
                  IsFinite(transform.Scale()))
          << object->name;
    }
  }

  // The second tap lands where the button was, whatever the first one did. It must not count
  // again: a win moves on by one level, not two, and a restart makes it attempt 2, not 3.
  void LeaveWithADoubleClick() {
    const LevelSave& progress = *LevelSave::Instance;
    const bool hasWon = Outcomes().front() == "complete";
    const int level = progress.levelNo;
    const Vec2 button = ButtonOnScreen(hasWon ? "Next" : "Restart").value();
    Tap(button);
    Tap(button);
    EXPECT_EQ(progress.levelNo, hasWon ? level + 1 : level);
    EXPECT_EQ(progress.attemptPerLevel, hasWon ? 1 : 2);
  }

  std::mt19937 _dice;
};

TEST_P(MonkeyTest, EveryAttemptEndsInExactlyOnePanel) {
  for (int seed = 1; seed <= SeedCount(); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // A failed ASSERT leaves only this call, so the seeds after it are still played.
    Attempt(seed);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, MonkeyTest, testing::ValuesIn(MonkeyTest::LevelNames()),
                         [](const auto& level) { return level.param; });

}  // namespace
