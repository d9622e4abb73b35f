/*
 * Steers a nav mesh agent with simulated touches and checks the knob, the speed and the places the
 * agent can reach. A press sets the centre of the joystick, and the pointer's offset from it gives
 * direction and speed. The fixture builds the mesh before it spawns the player and enables touch
 * last. Tests that move the agent compare its position with the mesh or with an earlier stop.
 */
#include "gameplay/movement/player_controller_on_nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/camera.h"
#include "platform/render/geometry/mesh_builder.h"
#include "services/device/device_info_manager.h"
#include "tests/support/engine_test.h"

namespace quorin::gameplay {
namespace {

/// A floor of 20 by 20 metres, cut in two by a wall at z = 4. One unit of the joystick is 96 pixels.
class JoystickPlayerTest : public EngineTest {
 protected:
  JoystickPlayerTest() {
    Spawn<service::DeviceInfoManager>();
    // The floor box is one metre thick and centred at -0.5, which puts its upper side at height 0.
    // The wall takes up z from 3.9 to 4.1 across the full width, so there is no way around it.
    agent->navMesh = MakeAsset<NavMesh>(*MeshBuilder()
                                             .Box({.at = {0, -0.5f, 0}, .size = {20, 1, 20}})
                                             .Box({.at = {0, 1.5f, 4}, .size = {20, 3, 0.2f}})
                                             .Build());
    player = Spawn<PlayerControllerOnNavMesh>([&](PlayerControllerOnNavMesh& it) {
      it.playerNavMeshReference = agent;
      it.maxVelocity = 8;
      it.velocityCurve = Curve::Linear();
      it.showControllerOnTouch = true;
      it.orthographicCamera = Spawn<Camera>();
      it.visualSetOfController = SceneObject::Create("Joystick");
      it.pointer = it.visualSetOfController->CreateChild("Knob")->transform();
      it.areaOfInnerBorderOutline = 0.5f;
      it.areaOfOuterBorderOutline = 2;
    });
    player->EnableTouchController();
  }

  /// Presses, and keeps the finger moving that way for three seconds.
  void Steer(Vec2 direction, const std::function<void()>& eachFrame) {
    Press(kMiddle);
    for (float frame = 0; frame < 150; ++frame) {
      // An offset of 200 pixels is about 2.08 units, already past the outer border of 2, so the
      // agent gets full speed. The quarter pixel added each frame keeps the pointer position
      // changing.
      MovePointer(kMiddle + direction * (200 + frame / 4));
      eachFrame();
    }
    Release();
  }

  Vec3 Position() const { return agent->transform().Position(); }

  static constexpr Vec2 kMiddle{270, 480};
  // Declared ahead of the player and spawned before the constructor body, which gives it a mesh
  // and hands it to the player.
  const Ref<NavMeshAgent> agent = Spawn<NavMeshAgent>();
  Ref<PlayerControllerOnNavMesh> player;
};

TEST_F(JoystickPlayerTest, TheKnobFollowsTheFingerWithinTheRingAndSetsTheSpeed) {
  Lines events;
  player->OnTouchDownEvent.Add([&] { events.push_back("down"); });
  player->OnTouchUpEvent.Add([&] { events.push_back("up"); });
  EXPECT_FALSE(player->visualSetOfController->IsActive());
  const Vec2 start = kMiddle + Vec2(96, 0);
  Press(start);
  EXPECT_TRUE(player->visualSetOfController->IsActive());
  EXPECT_TRUE(IsNear(player->visualSetOfController->transform().Position(), {1, 0, 1}));

  struct Case {
    Vec2 offset;
    Vec3 knob;
    float speed;
  };
  for (const Case& test :
       {Case{{0.4f, 0}, {0, 0, 1}, 0}, {{0, 1.25f}, {0, 1.25f, 0}, 4}, {{-3, -4}, {-1.2f, -1.6f, 0}, 8}}) {
    MovePointer(start + test.offset * 96.f);
    EXPECT_TRUE(IsNear(player->pointer->LocalPosition(), test.knob));
    EXPECT_NEAR(player->GetPlayerMovementSpeed(), test.speed, 1e-3f);
  }
  Release();
  EXPECT_FALSE(player->visualSetOfController->IsActive());
  EXPECT_EQ(events, (Lines{"down", "up"}));
}

TEST_F(JoystickPlayerTest, StaysOnItsMeshAndOnItsSideOfTheWall) {
  const auto expectInBounds = [&] {
    // A point on the mesh is its own nearest point, so any step off the mesh makes the two differ.
    EXPECT_TRUE(IsNear(agent->navMesh->Nearest(Position()), Position()));
    EXPECT_LT(Position().z, 3.6f);
  };
  Steer({0, 1}, expectInBounds);
  // The agent stops about 0.6 before the wall's near side at 3.9. The later run to the left ends
  // just as far from the floor's edge at -10.
  EXPECT_NEAR(Position().z, 3.3f, 0.25f);
  EXPECT_GT(CountLogged("Direction Vector : (0.0, 1.0, 0.0)"), 100);
  Steer({-1, 0}, expectInBounds);
  EXPECT_NEAR(Position().x, -9.4f, 0.25f);
}

TEST_F(JoystickPlayerTest, StopsWhereItStandsWhenTheFingerLiftsAndANewTouchDoesNotMoveIt) {
  Drag({20, 480}, {520, 480});
  const Vec3 stop = Position();
  EXPECT_GT(stop.x, 0.3f);
  RunSeconds(1);
  // A touch without a drag has no direction, so neither the position nor the destination may
  // change.
  Press({100, 100});
  RunSeconds(1);
  EXPECT_TRUE(IsNear(Position(), stop));
  EXPECT_TRUE(IsNear(agent->Destination(), stop));
}

TEST_F(JoystickPlayerTest, WhileDisabledItStandsStillAndReadsNoTouches) {
  Press(kMiddle);
  MovePointer({520, 480});
  MovePointer({530, 480});
  // Disabled while the finger is still down and the agent is moving, so this call itself has to
  // stop the agent.
  player->DisableTouchController();
  Release();
  const Vec3 stop = Position();
  Steer({0, -1}, [&] { EXPECT_FALSE(player->IsTouchActive()); });
  EXPECT_TRUE(IsNear(Position(), stop));

  player->EnableTouchController();
  // Shows that the disabled spell, with its swallowed presses, leaves nothing behind that blocks
  // steering.
  Steer({0, -1}, [] {});
  EXPECT_LT(Position().z, -9);
}

}  // namespace
}  // namespace quorin::gameplay
