/*
 * Opens real levels, drags limbs by their on-screen rings and checks where rings, limb tips and
 * ring faces end up. Each test starts from the standstill, once a tap has brought the handles up,
 * and measures in pixels through ShownHandles or in world space through the handles that Shown
 * picks out. What must hold afterwards is mostly judged against values noted at the standstill, so
 * these are read before the drag or camera turn that could change them.
 */
#include <map>

#include "content/kit/set/pose_handle.h"
#include "content/kit/set/prop.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/render/camera.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace playtest;
using Taluvex::Limb;

/// Screen heights: far past the reach of any limb, and well within the picture for the pointer.
constexpr float kFar = 0.45f;

class RingsTest : public LevelTest {
 protected:
  RingsTest() { frameSeconds = 1 / 30.f; }

  void OpenAtTheStandstill(const std::string& level) {
    Open(level);
    Do("tap\nwait handles\nwait 0.5");
  }

  // Drops handles whose shown share is exactly zero, so one that is partly shown still counts.
  static std::vector<Ref<kit::PoseHandle>> Shown() {
    std::vector<Ref<kit::PoseHandle>> shown = scenes::FindAll<kit::PoseHandle>();
    std::erase_if(shown, [](const Ref<kit::PoseHandle>& handle) { return handle->ShownShare() == 0; });
    return shown;
  }

  static const Transform& FaceOf(const kit::PoseHandle& handle) { return handle.transform().Child(0); }
};

/// Runs once for each level in the playing order.
class EveryLevelsRingsTest : public RingsTest, public testing::WithParamInterface<std::string> {
 public:
  using LevelTest::LevelNames;
};

TEST_P(EveryLevelsRingsTest, EachRingStaysOnItsLimbAndGrabbableWhenALimbIsDraggedFarPastItsReach) {
  OpenAtTheStandstill(GetParam());
  const std::vector<HandleSight> standing = ShownHandles();
  ASSERT_FALSE(standing.empty());
  std::map<Limb, float> lowest;
  // A limb may go no lower than the floor, or than its own tip at the standstill if that is
  // already lower. With a tip 0.1 below the floor, the limit becomes that tip, so a pose that
  // starts low does not fail by itself.
  for (const Ref<kit::PoseHandle>& handle : Shown())
    lowest[handle->PosedLimb()] = std::min(kit::kFloorHeight, handle->Tip().Position().y);

  for (const HandleSight& dragged : standing) {
    for (const Vec2 way : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
      const std::string drag = fmt::format("drag {} {} {}", NameOf(dragged.limb), way.x * kFar, way.y * kFar);
      SCOPED_TRACE(drag);
      // Each from the standstill, as a drag into a hazard ends the pose.
      OpenAtTheStandstill(GetParam());
      Do(drag);
      for (const HandleSight& handle : ShownHandles()) {
        SCOPED_TRACE(NameOf(handle.limb));
        EXPECT_LT(glm::distance(handle.ring, handle.tip), 1) << "pixels from the ring to the tip";
        EXPECT_TRUE(HandleOnScreen(handle.limb)) << "no press takes it";
      }
      for (const Ref<kit::PoseHandle>& handle : Shown()) {
        EXPECT_GE(handle->Tip().Position().y, lowest[handle->PosedLimb()] - 1e-3f)
            << NameOf(handle->PosedLimb()) << " below the floor";
      }
    }
  }
  EXPECT_EQ(TakeErrors(), Lines{});
}

// The level's name becomes the suffix of the test's name, so names must be unique and hold only
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelsRingsTest, testing::ValuesIn(EveryLevelsRingsTest::LevelNames()),
                         [](const auto& level) { return level.param; });

TEST_F(RingsTest, AFootDraggedIntoTheRoadStopsOnItWithItsRing) {
  OpenAtTheStandstill("truck_slide");
  Do("drag right_leg 0.4 -0.4");
  for (const Ref<kit::PoseHandle>& handle : Shown()) {
    if (handle->PosedLimb() != Limb::RightLeg) continue;
    // The ankle, with the sole on the road or just above it.
    EXPECT_GE(handle->Tip().Position().y, kit::kFloorHeight + 0.11f - 1e-3f);
    // With the check above, the ankle must end between 0.11 and 0.15 over the floor, so a foot
    // that stops well above the road fails just as one that sinks into it does.
    EXPECT_LT(handle->Tip().Position().y, kit::kFloorHeight + 0.15f);
    EXPECT_TRUE(IsNear(handle->transform().Position(), handle->Tip().Position()));
  }
}

TEST_F(RingsTest, AHeadDragLeavesThePosedHandsWhereTheyAre) {
  OpenAtTheStandstill("truck_slide");
  const auto hands = [] {
    std::vector<Vec2> rings;
    for (const HandleSight& handle : ShownHandles()) {
      if (handle.limb == Limb::LeftArm || handle.limb == Limb::RightArm) rings.push_back(handle.ring);
    }
    return rings;
  };
  const std::vector<Vec2> before = hands();
  // Without both arms here the loop at the end would compare fewer hands, or none, and still pass.
  ASSERT_EQ(before.size(), 2u);

  Do("drag head -0.11 -0.1");
  // Hands are paired by index, which relies on ShownHandles listing the limbs in the same order
  // before and after the drag.
  const std::vector<Vec2> after = hands();
  for (std::size_t hand = 0; hand < before.size(); ++hand)
    EXPECT_LT(glm::distance(before[hand], after[hand]), 1);
}

TEST_F(RingsTest, ARingKeepsTheFacingThatItsLevelGaveItWhileThePictureSwings) {
  OpenAtTheStandstill("joust");
  std::vector<std::pair<Ref<kit::PoseHandle>, Vec3>> facings;
  for (const Ref<kit::PoseHandle>& handle : Shown()) {
    const Vec3 toCamera = Normalized(Camera::Main()->transform().Position() - FaceOf(*handle).Position());
    // For unit vectors, a dot product above 0.99 allows about 8 degrees between the facing and the
    // line to the camera.
    EXPECT_GT(glm::dot(FaceOf(*handle).Forward(), toCamera), 0.99f) << "turned to the camera as it popped up";
    facings.emplace_back(handle, FaceOf(*handle).Forward());
  }
  ASSERT_FALSE(facings.empty());

  // Multiplying from the left turns the camera about the world's up axis, not about its own tilted
  // one.
  LiveCamera()->transform().SetRotation(AngleAxis(50, kUp) * LiveCamera()->transform().Rotation());
  Do("wait 2");
  for (const auto& [handle, forward] : facings) EXPECT_TRUE(IsNear(FaceOf(*handle).Forward(), forward));
}

TEST_F(RingsTest, TheBaseballHeadRingIsLeftAsItPoppedUpAndStillFacesThePoseCamera) {
  OpenAtTheStandstill("baseball");
  const std::vector<Ref<kit::PoseHandle>> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  const Transform& face = FaceOf(*shown.front());
  EXPECT_EQ(face.LocalRotation(), kNoRotation) << "its level does not turn it";
  const Vec3 toCamera = Normalized(Camera::Main()->transform().Position() - face.Position());
  EXPECT_GT(glm::dot(face.Forward(), toCamera), 0.99f);
}

}  // namespace
