/*
 * Walks an agent over meshes built on the spot and checks its path, facing and height. Enter has
 * to come before SetDestination, since it gives the agent its mesh and its starting place.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include "platform/render/geometry/mesh_builder.h"
#include "tests/support/engine_test.h"

namespace {

class NavMeshAgentTest : public EngineTest {
 protected:
  /// Stands the agent on a floor of 20 by 20 metres with `extras` on it.
  void Enter(MeshBuilder extras, Vec3 position) {
    // The floor's centre lies half its thickness down, which puts its top at height 0.
    agent->navMesh = MakeAsset<NavMesh>(*extras.Box({.at = {0, -0.5f, 0}, .size = {20, 1, 20}}).Build());
    agent->transform().SetPosition(position);
  }

  Vec3 Position() const { return agent->transform().Position(); }

  const Ref<NavMeshAgent> agent = Spawn<NavMeshAgent>();
};

TEST_F(NavMeshAgentTest, WalksAtItsSpeedFacingItsWayAndStopsAtTheEdge) {
  Enter({}, kZero);
  agent->speed = 4;
  agent->SetDestination({1000, 0, 0});
  RunSeconds(1);
  EXPECT_TRUE(IsNear(Position(), {4, 0, 0}, 0.15f));
  EXPECT_TRUE(IsNear(agent->transform().Forward(), kRight, 0.02f));

  RunSeconds(3);
  EXPECT_TRUE(IsNear(Position(), {9.4f, 0, 0}, 0.2f));
  // The goal lies far off the floor, so the destination read back is the reachable point near the
  // edge, not the one asked for.
  EXPECT_TRUE(IsNear(Position(), agent->Destination()));
}

TEST_F(NavMeshAgentTest, GoesRoundAWallAndKeepsClearOfIt) {
  Enter(MeshBuilder().Box({.at = {0, 1.5f, 0}, .size = {8, 3, 0.5f}}), {0, 0, -3});
  agent->SetDestination({0, 0, 3});
  EXPECT_TRUE(RunUntil([&] {
    // The wall reaches 4 to each side and 0.25 to front and back; the agent's centre must stay 0.2
    // farther out.
    EXPECT_FALSE(std::abs(Position().x) < 4.2f && std::abs(Position().z) < 0.45f);
    return IsNear(Position(), {0, 0, 3}, 0.15f);
  }));
}

TEST_F(NavMeshAgentTest, FollowsARampUpwards) {
  Enter(MeshBuilder().Wedge({.at = {0, 1, 4}, .size = {6, 2, 8}}), {0, 0, -4});
  agent->SetDestination({0, 1.5f, 6});
  EXPECT_TRUE(RunUntil([&] {
    // The wedge climbs 2 over a length of 8 that begins at z = 0, hence a quarter of z; before it
    // the floor is level.
    EXPECT_NEAR(Position().y, std::max(0.f, Position().z / 4), 0.2f);
    return IsNear(Position(), {0, 1.5f, 6}, 0.2f);
  }));
}

TEST_F(NavMeshAgentTest, BadInputThrows) {
  EXPECT_THROW(NavMesh{Mesh{}}, std::runtime_error);
  // There is a mesh here, but its top is too small to walk on.
  EXPECT_THROW(NavMesh{*MeshBuilder().Box({.size = Vec3(0.3f)}).Build()}, std::runtime_error);
  Enter({}, kZero);
  EXPECT_THROW(agent->SetDestination(Vec3(NAN)), std::invalid_argument);
}

}  // namespace
