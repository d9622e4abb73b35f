/*
 * Steers a navigation agent with a joystick that appears under the finger. Each frame the first
 * touch is turned into a down, move or up call, which stores positions and sets flags. Two
 * routines work from that state: one places the knob every frame and derives the speed from its
 * distance to the centre, the other pushes the agent's destination onward at every tick. Heading
 * and speed thus have different sources, the finger's latest movement and the knob's distance.
 */
#include "gameplay/movement/player_controller_on_nav_mesh.h"

#include <cmath>

#include "core/math/math_function.h"
#include "gameplay/time/tick.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/math/scalar.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/camera.h"
#include "platform/routine/routine.h"
#include "services/device/device_info_manager.h"

namespace quorin::gameplay {
namespace {

constexpr float kJoystickDepth = 1;
const Vec3 kKnobAtRest{0, 0, kJoystickDepth};

}  // namespace

void PlayerControllerOnNavMesh::EnableTouchController() {
  // Enabling twice in a row starts no second movement loop.
  if (!std::exchange(m_IsTouchControllerEnabled, true)) StartRoutine(RunMovement());
}

void PlayerControllerOnNavMesh::DisableTouchController() {
  m_IsTouchControllerEnabled = m_IsTouchActive = false;
}

void PlayerControllerOnNavMesh::LookAtTarget(Ref<Transform> target) {
  playerNavMeshReference->transform().LookAt(target->Position());
}

void PlayerControllerOnNavMesh::OnTouchDown(Vec2 position) {
  // Nothing of the last gesture may steer this one.
  m_TouchDownPosition = m_PreviousPosition = m_TouchPosition = position;
  // The joystick is centred where the finger lands, so every gesture starts inside the dead zone.
  visualSetOfController->transform().SetLocalPosition(GetTouchToScreenPoint(position));
  pointer->SetLocalPosition(kKnobAtRest);
  if (showControllerOnTouch) visualSetOfController->SetActive(true);

  m_IsJoyesticControlActive = true;
  StartRoutine(RunJoystick());
  // This wakes the movement loop if it is waiting for a touch.
  m_IsTouchActive = true;
  OnTouchDownEvent.Raise();
}

void PlayerControllerOnNavMesh::OnTouch(Vec2 position) {
  // The last two positions are kept because their difference is the heading.
  m_PreviousPosition = std::exchange(m_TouchPosition, position);
}

void PlayerControllerOnNavMesh::OnTouchUp(Vec2 /*position*/) {
  if (showControllerOnTouch && visualSetOfController->IsActiveSelf()) {
    pointer->SetLocalPosition(kZero);
    visualSetOfController->SetActive(false);
  }
  // Clearing the flags ends the knob's loop and lets the movement loop halt the agent at its next
  // tick.
  m_IsTouchActive = m_IsJoyesticControlActive = false;
  OnTouchUpEvent.Raise();
}

// Maps pixels to the camera's view with 0 in the middle. At x = 810 on a screen 1080 wide, 2 * 810
// / 1080 - 1 is 0.5, which with a half width of 5 gives 2.5.
Vec3 PlayerControllerOnNavMesh::GetTouchToScreenPoint(Vec2 position) const {
  return {(2.f * position / m_ScreenResolution - 1.f) * m_OrthographicSize, kJoystickDepth};
}

Vec3 PlayerControllerOnNavMesh::GetDirectionalVector() const {
  return Normalized({m_TouchPosition - m_PreviousPosition, 0});
}

void PlayerControllerOnNavMesh::OnCreate() {
  visualSetOfController->SetActive(false);
}

void PlayerControllerOnNavMesh::OnFirstFrame() {
  m_OrthographicSize =
      service::DeviceInfoManager::Instance->GetHalfViewSize(orthographicCamera->orthographicSize);
  m_ScreenResolution = Device::Current().screenSize;
}

void PlayerControllerOnNavMesh::OnFrame() {
  if (!m_IsTouchControllerEnabled || input::Touches().empty()) return;
  // Further fingers are ignored while the first one is down.
  const input::Touch touch = input::Touches().front();
  switch (touch.phase) {
    case input::TouchPhase::Began: OnTouchDown(touch.position); break;
    case input::TouchPhase::Moved:
    case input::TouchPhase::Stationary: OnTouch(touch.position); break;
    case input::TouchPhase::Ended:
    case input::TouchPhase::Canceled: OnTouchUp(touch.position); break;
  }
}

Routine PlayerControllerOnNavMesh::RunJoystick() {
  while (m_IsJoyesticControlActive) {
    MoveKnob();
    co_await EndOfFrame();
  }
}

void PlayerControllerOnNavMesh::MoveKnob() {
  const float deadZone = areaOfInnerBorderOutline;
  const float ring = areaOfOuterBorderOutline;
  // Both points have the same depth, so the distance is measured flat on the screen plane.
  const Vec3 offset =
      GetTouchToScreenPoint(m_TouchPosition) - visualSetOfController->transform().LocalPosition();
  const float distance = glm::length(offset);

  if (distance <= deadZone) {
    pointer->SetLocalPosition(kKnobAtRest);
    m_ModifiedVelocity = 0;
  } else if (distance < ring) {
    pointer->SetLocalPosition(offset);
    // With a dead zone of 0.2 and a ring of 1, a distance of 0.6 evaluates the curve at 0.5.
    // Starting at the dead zone's edge rather than at the centre lets the whole curve be used.
    m_ModifiedVelocity = maxVelocity * velocityCurve.Evaluate(InverseLerp(deadZone, ring, distance));
  } else {
    // Past the ring, only the angle from the first touch counts. The knob stays on the circle and
    // the speed at its maximum, however far the finger goes.
    const Vec3 direction = core::MathFunction::GetUnitVector({m_TouchDownPosition, 0}, {m_TouchPosition, 0});
    const float radians = core::MathFunction::GetRotationInRadian(direction);
    pointer->SetLocalPosition(Vec3(std::cos(radians), std::sin(radians), 0) * ring);
    m_ModifiedVelocity = maxVelocity;
  }
}

Routine PlayerControllerOnNavMesh::RunMovement() {
  playerNavMeshReference->SetEnabled(true);
  while (m_IsTouchControllerEnabled) {
    Steer();
    co_await Seconds(kTick);
    if (m_IsTouchActive) continue;
    // Making its own position the destination halts the agent. It also gives the next gesture a
    // fresh start, since `Steer` adds to the destination that is already set.
    playerNavMeshReference->SetDestination(playerNavMeshReference->transform().Position());
    co_await Until([this] { return m_IsTouchActive; });
  }
  playerNavMeshReference->SetEnabled(false);
}

void PlayerControllerOnNavMesh::Steer() {
  const Vec3 direction = GetDirectionalVector();
  console::Info("Direction Vector : ({:.1f}, {:.1f}, {:.1f})", direction.x, direction.y, direction.z);
  NavMeshAgent& agent = *playerNavMeshReference;
  // Up on the screen becomes forward on the ground: a heading of (0, 1, 0) moves the destination
  // by 1 along z and leaves its height alone.
  agent.SetDestination(agent.Destination() + Vec3(direction.x, 0, direction.y));
  agent.speed = m_ModifiedVelocity;
}

}  // namespace quorin::gameplay
