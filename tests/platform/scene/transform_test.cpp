/*
 * Checks how position, rotation and scale pass from parent to child, when the world version
 * changes, and how rotations convert to angles and back. The tests hold plain references to
 * transforms, so the objects must stay alive to the end of the test.
 */
#include <functional>

#include "tests/support/engine_test.h"

namespace {

using TransformTest = EngineTest;

TEST_F(TransformTest, AChildFollowsItsParentAndKeepsItsPlaceWhenDetached) {
  Transform& parent = SceneObject::Create("Parent")->transform();
  Transform& child = parent.object().CreateChild("Child", {0, 0, 1})->transform();
  EXPECT_TRUE(IsNear(child.Position(), {0, 0, 1}));

  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Euler({0, 90, 0}));
  parent.SetLocalScale(2);
  // The child's offset of 1 is doubled, turned from forward to right and added to the parent: 10 +
  // 2 = 12.
  EXPECT_TRUE(IsNear(child.Position(), {12, 0, 0}));
  EXPECT_TRUE(IsNear(child.ToLocal(child.ToWorld({1, 2, 3})), {1, 2, 3}));

  child.SetParent(nullptr);
  EXPECT_TRUE(IsNear(child.Position(), {12, 0, 0}));
  EXPECT_TRUE(IsNear(child.Forward(), kRight));
  // To stay the same in the world, the detached child takes the parent's scale of 2 into its own.
  EXPECT_TRUE(IsNear(child.LocalScale(), {2, 2, 2}));
}

TEST_F(TransformTest, DegenerateInputLeavesEverythingFinite) {
  Transform& parent = SceneObject::Create("Parent")->transform();
  Transform& child = parent.object().CreateChild("Child")->transform();
  // A scale of 0 cannot be inverted, so setting the child's world position has no exact local
  // answer. The look at its own position has no direction either.
  parent.SetLocalScale(0);
  child.SetPosition({1, 2, 3});
  child.LookAt(child.Position());
  parent.LookAt(kUp);
  EXPECT_TRUE(IsFinite(child.Position()) && IsFinite(child.Rotation()));
  EXPECT_TRUE(IsNear(parent.Forward(), kUp));
  // The child is already below the parent, so this would close a circle.
  EXPECT_THROW(parent.SetParent(child), std::invalid_argument);
}

TEST_F(TransformTest, TheWorldVersionChangesWithEveryChangeToTheTransformOrAboveItAndOnlyThen) {
  Transform& root = SceneObject::Create("Root")->transform();
  Transform& parent = root.object().CreateChild("Parent")->transform();
  Transform& child = parent.object().CreateChild("Child")->transform();
  Transform& sibling = parent.object().CreateChild("Sibling")->transform();
  Transform& grandchild = child.object().CreateChild("Grandchild")->transform();
  std::uint64_t version = child.WorldVersion();

  // Changes beside or below the child do not move it, so its version must stay.
  sibling.SetLocalPosition(kUp);
  grandchild.SetLocalScale(2);
  EXPECT_EQ(child.WorldVersion(), version);

  const std::function<void()> changes[] = {
      [&] { child.SetLocalPosition(kUp); },
      [&] { parent.SetLocalScale(3); },
      [&] {
        root.SetLocalRotation(Euler({0, 90, 0}));
      },
      [&] { child.SetParent(sibling); },
  };
  for (const auto& change : changes) {
    change();
    EXPECT_NE(child.WorldVersion(), version);
    version = child.WorldVersion();
  }
}

TEST(RotationTest, EulerAnglesUndoEuler) {
  // At 90 degrees about x, the y and z angles turn about the same axis and many pairs give one
  // rotation; the expected answer puts the whole turn into y.
  for (const Vec3 angles : {Vec3(10, 60, 0), Vec3(350, 200, 45), Vec3(0, 0, 270), Vec3(90, 30, 0)}) {
    EXPECT_TRUE(IsNear(EulerAngles(Euler(angles)), angles, 0.05f));
  }
  // Opposite directions have a cross product of zero, so the axis of the half turn has to be
  // chosen some other way.
  EXPECT_TRUE(IsNear(FromToRotation(kUp, kDown) * kUp, kDown));
}

}  // namespace
