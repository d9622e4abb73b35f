/*
 * Checks how the waiters scene ends. After a recorded pass the plate is served, the trays vanish
 * and the waiters turn on the spot; after a forced fall the dishes fly, and the waiters go down
 * only if he went limp. The last test measures the push he gets, which has a random part.
 */
#include "levels/scripted/waiters.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

using WaitersTest = LevelScriptTest<Level10>;

TEST_F(WaitersTest, AWinServesThePlateAndTurnsTheWaitersWhereTheyStopped) {
  PlayToContinue("waiters.pass");
  const Vec3 stopped = Level().waiterOneTransform->Position();
  Do("wait panel");
  EXPECT_TRUE(IsNear(Level().plateRef->Position(), Level().referenceTrans->Position()));
  for (const Ref<SceneObject>& tray : Level().trays) EXPECT_FALSE(tray->IsActive());
  EXPECT_TRUE(IsNear(Level().waiterOneTransform->Position(), stopped));
  EXPECT_TRUE(IsNear(Level().waiterOneTransform->Forward(), kLeft));
  EXPECT_TRUE(IsNear(Level().waiterTwoTransform->Forward(), kRight));
}

TEST_F(WaitersTest, AnyFallThrowsUpTheDishesButOnlyALimpOneFellsTheWaiters) {
  // The level is opened anew in each round, so the limp fall does not start from bodies that the
  // first one moved.
  for (const bool isLimp : {false, true}) {
    SCOPED_TRACE(isLimp);
    Open("waiters");
    Level().RagdollControl(isLimp);
    RunSeconds(0.1f);
    for (const Ref<Collider>& dish : Level().brokenColliders)
      EXPECT_GT(dish->AttachedBody()->Velocity().y, 0);
    // A kinematic body ignores forces, so a waiter who is still kinematic is still on his feet.
    EXPECT_EQ(LeadBody(Level().w1Colliders).IsKinematic(), !isLimp);
    EXPECT_EQ(LeadBody(Level().w2Colliders).IsKinematic(), !isLimp);
  }
}

TEST_F(WaitersTest, ThePushIsAlongTheObstaclesUpAxisWithARandomStray) {
  Open("waiters");
  Level().RagdollControl(true);
  Level().ApplyForce(3);
  const Vec3 velocity = LeadBody(Level().colliders).Velocity();
  // The tolerances are the width of the stray: x may lie from -6 to -4 and z from 1 to 1.5, while
  // y is fixed.
  EXPECT_NEAR(velocity.x, -5, 1);
  EXPECT_FLOAT_EQ(velocity.y, 3);
  EXPECT_NEAR(velocity.z, 1.25f, 0.25f);
}

}  // namespace
