/*
 * Poses targets with a simulated pointer and checks where they end up. A press finds a hit box on
 * its layer, the box's holder leads to the target, and the drag moves that target until the
 * release. World points are turned into pixels through the test camera, so the camera must be
 * placed before Pixel is called. The last two tests cover an effector that moves itself and a
 * billboard.
 */
#include "game/posing/effector.h"
#include "game/posing/effector_manager.h"
#include "game/posing/look_at_camera.h"
#include "game/posing/object_holder.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/engine_test.h"

namespace Taluvex {
namespace {

class PosingTest : public EngineTest {
 protected:
  PosingTest() { camera->transform().SetPosition({0, 0, -10}); }

  static Ref<SceneObject> HitBox(std::string name, Vec3 position, float radius = 0.5f) {
    // The name goes to the hit box, and the object it moves is called "Target", so FindObject with
    // a limb's name gives the box.
    const Ref<SceneObject> box = scenes::Active().Create(std::move(name), position);
    box->layer = kHitBoxLayer;
    box->Add<SphereCollider>(radius)->SetTrigger(true);
    return box;
  }

  /// A hit box and its target, both at `position`.
  static Ref<Transform> Limb(std::string name, Vec3 position, float radius = 0.5f) {
    const Ref<SceneObject> target = scenes::Active().Create("Target", position);
    // The holder is the only link from box to target; the box is not a child and stays in place
    // when the target is dragged.
    HitBox(std::move(name), position, radius)->Add<ObjectHolder>()->gameObject = target;
    return target->transform();
  }

  Vec2 Pixel(Vec3 point) const { return camera->WorldToScreen(point); }

  Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
};

TEST_F(PosingTest, ADragMovesTheTargetWithTheOffsetOfTheGrabUntilTheRelease) {
  const Ref<EffectorManager> manager = Spawn<EffectorManager>();
  const Ref<Transform> target = Limb("Hand", {1, 1, 0});
  const Ref<Transform> image = SceneObject::Create("Image")->transform();
  manager->images = {image};
  RunFrames();
  // Setting the images does not turn them; they face the camera only once a drag has happened.
  EXPECT_TRUE(IsNear(image->Forward(), kForward));

  // The grab is 0.2 to the right of the target, and that offset is kept: -1 - 0.2 = -1.2.
  Drag(Pixel({1.2f, 1, 0}), Pixel({-1, 2, 0}));
  // Comes after the release, so it must not move anything.
  MovePointer(Pixel(kZero));
  EXPECT_TRUE(IsNear(target->Position(), {-1.2f, 2, 0}));
  EXPECT_TRUE(IsNear(image->Forward(), kBack));
}

TEST_F(PosingTest, AGrabFarFromTheTargetPullsItWithinTheClampDistance) {
  Spawn<EffectorManager>()->clampDistance = 0.5f;
  const Ref<Transform> target = Limb("Hand", kZero, 3);
  Press(Pixel({2, 0, 0}));
  // The press alone pulls the target, with no movement of the pointer: from 2 away to 0.5 away, at
  // x = 1.5.
  EXPECT_TRUE(IsNear(target->Position(), {1.5f, 0, 0}));
}

TEST_F(PosingTest, EachKindOfManagerKeepsItsOwnAxis) {
  // Looking down at 45 degrees makes height and depth both matter on the screen, so the kept axis
  // shows in the result.
  camera->transform().SetPosition({0, 10, -10});
  camera->transform().LookAt(kZero);
  const Ref<Transform> target = Limb("Hand", kZero);
  const auto dragged = [&] {
    target->SetPosition(kZero);
    // The point (1, 2, 2) lies in the plane through the origin that faces the camera, as (0, -1,
    // 1) · (1, 2, 2) = 0. A free drag therefore reaches it exactly, and the other managers reset
    // one coordinate of it.
    Drag(Pixel(kZero), Pixel({1, 2, 2}));
    return target->Position();
  };

  const Ref<EffectorManager> manager = Spawn<EffectorManager>();
  EXPECT_TRUE(IsNear(dragged(), {1, 2, 2}));
  manager->isAngularOffsetExist = true;
  EXPECT_TRUE(IsNear(dragged(), {1, 2, 0}));
  // Two managers at once would both answer the same drag.
  manager->Destroy();
  Spawn<EffectorManager1>();
  EXPECT_TRUE(IsNear(dragged(), {1, 0, 2}));
}

TEST_F(PosingTest, OnlyTrueGrabsCountAndEachFromTheSecondOnShowsTheButton) {
  int shown = 0;
  Spawn<EffectorManager>()->ShowUpButton.Add([&] { ++shown; });
  Limb("Hand", kZero);
  HitBox("No holder", kUp * 2.f);
  Limb("Hidden", kDown * 2.f);
  scenes::FindObject("Hidden")->transform().SetLocalScale(0);
  Limb("Other layer", kRight * 2.f);
  scenes::FindObject("Other layer")->layer = 0;

  // In this order the taps meet a box without a holder, one scaled to nothing, empty space, one on
  // another layer, and last the hand. If any of the first four counted, the hand would be the
  // second grab and show the button.
  for (const Vec3 point : {kUp, kDown, kLeft, kRight, kZero}) Tap(Pixel(point * 2.f));
  EXPECT_EQ(shown, 0);
  Tap(Pixel(kZero));
  Tap(Pixel(kZero));
  EXPECT_EQ(shown, 2);
}

TEST_F(PosingTest, InTheTutorialAGrabHidesTheArrowOfItsSide) {
  const Ref<EffectorManager> manager = Spawn<EffectorManager>();
  manager->rightObject = Spawn<UiRect>();
  manager->leftObject = Spawn<UiRect>();
  Limb("HitDetectRight", kRight);
  Limb("Head", kLeft);
  // A grab before the tutorial is enabled must leave its arrow alone; the left one is still active
  // below.
  Tap(Pixel(kLeft));
  manager->isTutorialEnabled = true;

  Tap(Pixel(kRight));
  EXPECT_FALSE(manager->rightObject->object().IsActive());
  EXPECT_TRUE(manager->leftObject->object().IsActive());
  Tap(Pixel(kLeft));
  EXPECT_FALSE(manager->leftObject->object().IsActive());
}

TEST_F(PosingTest, ALoneEffectorFollowsThePointerOverItsOwnTagOnALeashAndIsGreenMeanwhile) {
  // The sphere has no radius, so the wide, flat box is what the pointer hits.
  HitBox("Board", kZero, 0)->Add<BoxCollider>(Vec3(8, 8, 0));
  const Ref<Effector> effector = Spawn<Effector>();
  effector->sprite = Spawn<Image>();
  effector->m_initalPosition = SceneObject::Create("Anchor")->transform();
  effector->clampDistance = 2;
  const Color ownColor = effector->sprite->color;

  Press(Pixel(kRight));
  // The press does not move the effector by itself; it follows in the next frame.
  EXPECT_EQ(effector->transform().Position(), kZero);
  RunFrames();
  EXPECT_TRUE(IsNear(effector->transform().Position(), kRight));
  EXPECT_EQ(effector->sprite->color, (Color{0, 1, 0, 1}));
  MovePointer(Pixel({0, 3, 0}));
  // The pointer is 3 from the anchor and the leash is 2 long, so the effector stops at 2 in the
  // same direction.
  EXPECT_TRUE(IsNear(effector->transform().Position(), {0, 2, 0}));

  // Board and effector no longer share a tag, so the next move is ignored, though the release must
  // still restore the colour.
  effector->object().tag = "Another";
  MovePointer(Pixel(kLeft));
  Release();
  EXPECT_TRUE(IsNear(effector->transform().Position(), {0, 2, 0}));
  EXPECT_EQ(effector->sprite->color, ownColor);
}

TEST_F(PosingTest, ABillboardKeepsFacingTheCamera) {
  const Ref<LookAtCamera> billboard = Spawn<LookAtCamera>();
  // Lets the billboard face the first camera position, so the check below shows that it turns
  // again and not just once.
  RunFrames();
  camera->transform().SetPosition({5, 0, 0});
  RunFrames();
  EXPECT_TRUE(IsNear(billboard->transform().Forward(), kRight));
}

}  // namespace
}  // namespace Taluvex
