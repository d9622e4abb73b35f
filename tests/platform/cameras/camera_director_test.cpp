/*
 * Runs a camera through frames and checks where it stands and looks while virtual cameras compete
 * for it. The fixture puts the director on the camera and spawns an actor at the origin. Each test
 * adds shots through Following, changes priorities or targets between runs, and reads the result
 * from the camera's own transform.
 */
#include "platform/cameras/camera_director.h"

#include "platform/cameras/target_group.h"
#include "platform/render/camera.h"
#include "tests/support/engine_test.h"

namespace {

class CameraDirectorTest : public EngineTest {
 protected:
  CameraDirectorTest() { camera->object().Add<CameraDirector>(); }

  Ref<VirtualCamera> Following(float yaw, int priority) {
    return Spawn<VirtualCamera>([&](VirtualCamera& shot) {
      shot.transform().SetRotation(Euler({0, yaw, 0}));
      shot.follow = actor;
      shot.priority = priority;
    });
  }

  Vec3 Position() const { return camera->transform().Position(); }

  Ref<Camera> camera = Spawn<Camera>();
  Ref<Transform> actor = SceneObject::Create("Actor")->transform();
};

TEST_F(CameraDirectorTest, TheHighestPriorityTakesOverBySwingingAroundTheActor) {
  const auto behind = Following(0, 2);
  const auto beside = Following(-90, 1);
  RunFrames();
  EXPECT_TRUE(IsNear(Position(), {0, 0, -10}));

  beside->priority = 2;
  RunSeconds(0.5f);
  EXPECT_TRUE(IsNear(Position(), {0, 0, -10})) << "a tie changes nothing";

  beside->priority = 3;
  RunSeconds(0.5f);
  // Half a second is half of the blend. Both shots stand 10 from the actor, a quarter turn apart,
  // so the middle is 45 degrees round: 10 * 0.7071 = 7.071. A straight line between them would
  // pass {5, 0, -5}.
  EXPECT_TRUE(IsNear(Position(), {7.071f, 0, -7.071f}, 0.01f));

  const Vec3 halfWay = Position();
  behind->priority = 4;
  RunFrames();
  EXPECT_TRUE(IsNear(Position(), halfWay, 0.6f)) << "an interrupted blend does not jump";
  RunSeconds(1);
  EXPECT_TRUE(IsNear(Position(), {0, 0, -10}));
}

TEST_F(CameraDirectorTest, ItTrailsItsTargetAndTurnsToTheMiddleOfAGroup) {
  const auto shot = Following(0, 1);
  RunFrames();
  actor->SetPosition({4, 0, 0});
  shot->distance = 3;
  RunSeconds(3);
  EXPECT_TRUE(IsNear(Position(), {4, 0, -3}));

  const auto group = Spawn<TargetGroup>();
  group->members = {actor, SceneObject::Create("Origin")->transform(), nullptr};
  shot->lookAt = group->transform();
  RunSeconds(3);
  // The null member does not count, so the middle of {4, 0, 0} and the origin is {2, 0, 0}, seen
  // from {4, 0, -3}.
  EXPECT_TRUE(IsNear(camera->transform().Forward(), Normalized({-2, 0, 3})));
}

TEST_F(CameraDirectorTest, ItHoldsStillWhileItsTargetIsNowhereAndThenFindsItAgain) {
  Following(0, 1)->lookAt = actor;
  RunFrames();
  actor->SetPosition(Vec3(NAN));
  RunFrames();
  EXPECT_TRUE(IsNear(Position(), {0, 0, -10}));
  actor->SetPosition({4, 0, 0});
  RunSeconds(3);
  EXPECT_TRUE(IsNear(Position(), {4, 0, -10}));
}

}  // namespace
