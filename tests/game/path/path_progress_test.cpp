/*
 * Moves a follower around a straight path and checks the share of the path's length reported each
 * frame. The interpolator stays silent until it has both references, then reports the nearest
 * point on the path once a frame.
 */
#include "game/path/path_creator_interpolator.h"
#include "tests/support/engine_test.h"

namespace ostaryn::toolset {
namespace {

using PathProgressTest = EngineTest;

TEST_F(PathProgressTest, ReportsTheShareOfTheNearestPathPointOnceItHasAPathAndAFollower) {
  std::vector<float> reports;
  const Ref<PathCreatorInterpolator> interpolator = Spawn<PathCreatorInterpolator>();
  interpolator->OnPassingInterpolatedValueByPositionOnPath.Add(
      [&](float share) { reports.push_back(share); });
  const Ref<Transform> follower = SceneObject::Create("Follower")->transform();
  interpolator->_pathFollowingObject = follower;
  RunFrames();
  EXPECT_TRUE(reports.empty());

  const Ref<Path> path = interpolator->object().Add<Path>(BezierPath::Straight({kZero, {0, 0, 20}}));
  interpolator->_pathCreatorReference = path;
  // The point nearest to (3, 1, 5) is (0, 0, 5), and 5 / 20 = 0.25. Positions beyond either end
  // count as that end.
  for (const auto& [position, share] : {std::pair{Vec3(3, 1, 5), 0.25f}, {{0, 0, 99}, 1}, {{0, 0, -4}, 0}}) {
    follower->SetPosition(position);
    RunFrames();
    EXPECT_NEAR(reports.back(), share, 1e-4f);
  }

  path->SetCurve({});
  RunFrames();
  // Dividing by a length of 0 would give no usable number, so 0 is expected.
  EXPECT_EQ(reports.back(), 0) << "a path of no length";
  // Three positions and the empty path make four, so there was one report a frame and none before
  // the path was set.
  EXPECT_EQ(reports.size(), 4u);
}

}  // namespace
}  // namespace ostaryn::toolset
