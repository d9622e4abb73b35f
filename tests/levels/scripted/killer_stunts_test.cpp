/*
 * Checks two levels with a killer: one with a gunman and a car, one with a killer carried by a
 * board. A fixture template serves both scripts, as each has killerColliders whose lead body stops
 * being kinematic when the killer goes limp. The tests play a take past Continue or open the
 * scene, then wait for the flashes, the car or the board to reach the expected state.
 */
#include <vector>

#include "levels/scripted/board_slide.h"
#include "levels/scripted/gunman_car.h"
#include "platform/engine/timing.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::Outcomes;

template <class Script>
class KillerStuntTest : public LevelScriptTest<Script> {
 protected:
  static bool IsKillerLimp() {
    // The base class depends on Script, so Level() has to be qualified for the compiler to find
    // it.
    return !LeadBody(LevelScriptTest<Script>::Level().killerColliders).IsKinematic();
  }
};

using GunmanCarTest = KillerStuntTest<LevelNine>;
using BoardSlideTest = KillerStuntTest<Level12>;

TEST_F(GunmanCarTest, TheMuzzleFlashesFromTheTapOnItsBeatUntilItsCountIsDoneEvenAfterAFall) {
  Open("gunman_car");
  // Off the gun, which a fall hides.
  Level().muzzleFlash->transform().SetParent({});
  Level().loopNumberMuzzleFlash = 3;
  Press({100, 100});
  const double tappedAt = timing::Now();
  EXPECT_TRUE(Level().muzzleFlash->IsPlaying());
  // The fall comes straight after the first flash, and the two that remain must still follow.
  Level().RagdollControl(true);

  std::vector<double> flashes;
  // Each turn notes when a flash starts and waits for it to stop, so none is counted twice. The
  // loop ends when no new flash begins within a second.
  while (RunUntil([] { return Level().muzzleFlash->IsPlaying(); }, 1)) {
    flashes.push_back(timing::Now() - tappedAt);
    ASSERT_TRUE(RunUntil([] { return !Level().muzzleFlash->IsPlaying(); }, 1));
  }
  // The delay is in milliseconds. Counting from zero, flash n is due n beats after the tap, so the
  // first coincides with it.
  const double beat = Level().delayBetweenMuzzleFlash / 1000.0;
  ASSERT_EQ(flashes.size(), 3u);
  for (std::size_t flash = 0; flash < flashes.size(); ++flash) {
    EXPECT_NEAR(flashes[flash], flash * beat, 1.5 * frameSeconds) << flash;
  }
}

TEST_F(GunmanCarTest, TheKickThrowsTheGunmanAndTheCarDrivesOffToFivePastTheStuntmansZ) {
  PlayToContinue("gunman_car.pass");
  ASSERT_TRUE(RunUntil(IsKillerLimp, 2));
  EXPECT_FALSE(Level().guns.at(0)->IsActive());
  EXPECT_TRUE(Level().guns.at(1)->IsActive());

  ASSERT_TRUE(RunUntil([] { return Stuntman().GetBool("Run"); }, 2));
  // The car's goal on x is derived from the stuntman's z as he starts to run: from z 20 it would
  // stop at x 25.
  const float z = Level().transform().Position().z;
  RunSeconds(2.6f);
  EXPECT_NEAR(Level().carTransform->Position().x, z + 5, 0.01f);
  EXPECT_TRUE(IsNear(Level().carTransform->LocalScale(), Vec3(1)));
  EXPECT_GT(LeadBody(Level().killerColliders).transform().Position().z,
            Level().carTransform->Position().z + 2);
}

TEST_F(GunmanCarTest, AfterAFallTheGunmanCelebratesUnarmedAndCannotBeThrown) {
  PlayToContinue("gunman_car.fail");
  Do("wait panel");
  // Tries to throw the gunman by hand; once the stuntman has fallen this must have no effect.
  Level().KillerRagdollControl(true);
  EXPECT_FALSE(IsKillerLimp());
  EXPECT_EQ(Level().killerTransform->object().Get<Animator>()->CurrentState(), "Celebrate");
  EXPECT_TRUE(IsNear(Level().killerTransform->Forward(), kForward));
  for (const Ref<SceneObject>& gun : Level().guns) EXPECT_FALSE(gun->IsActive());
}

TEST_F(BoardSlideTest, TheBoardWaitsForHimAndThenCarriesTheKillerIntoThePalm) {
  PlayToContinue("board_slide.pass");
  const float frozenAt = Level().boardTransform->Position().z;
  RunSeconds(1.4f);
  EXPECT_EQ(Level().boardTransform->Position().z, frozenAt);
  EXPECT_FALSE(IsKillerLimp());
  Do("wait panel");
  EXPECT_TRUE(IsKillerLimp());
  // The board travels towards lower z, so the killer has to end up more than 3 below the place
  // where it stood.
  EXPECT_LT(LeadBody(Level().killerColliders).transform().Position().z, frozenAt - 3);
}

TEST_F(BoardSlideTest, TheBoardsArrivalEndsEveryTweenButOnlyOnceThePanelIsOpen) {
  PlayToContinue("board_slide.pass");
  Do("wait panel");
  // This tween has nothing to do with the board and would last 100 s. Its end within 10 s shows
  // that the board's arrival stops unrelated tweens too, and creating it after the panel opens
  // shows that this had not happened earlier.
  const Tween bystander = tween::DelayedCall(&Level(), 100, [] {});
  ASSERT_TRUE(RunUntil([&] { return !bystander.IsActive(); }, 10));
  EXPECT_EQ(Level().boardTransform->Position().z, Level().boardZValue);
}

TEST_F(BoardSlideTest, AFallWithNoCollidersLogsAnErrorAndStillFailsTheLevel) {
  Open("board_slide");
  Level().colliders.clear();
  // Hooks the fall to the start of the run, so the tap triggers it with the list already empty.
  Level().OnFirstSequence.Add(&Level(), &Level12::RagdollControl, true);
  Do("tap\nwait panel");
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

}  // namespace
