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
  if (!std::exchange(_isTouchControllerEnabled, true)) StartRoutine(RunMovement());
}

void PlayerControllerOnNavMesh::DisableTouchController() {
  _isTouchControllerEnabled = _isTouchActive = false;
}

void PlayerControllerOnNavMesh::LookAtTarget(Ref<Transform> target) {
  playerNavMeshReference->transform().LookAt(target->Position());
}

void PlayerControllerOnNavMesh::OnTouchDown(Vec2 position) {
  // Nothing of the last gesture may steer this one.
  _touchDownPosition = _previousPosition = _touchPosition = position;
  visualSetOfController->transform().SetLocalPosition(GetTouchToScreenPoint(position));
  pointer->SetLocalPosition(kKnobAtRest);
  if (showControllerOnTouch) visualSetOfController->SetActive(true);

  _isJoystickActive = true;
  StartRoutine(RunJoystick());
  _isTouchActive = true;
  OnTouchDownEvent.Raise();
}

void PlayerControllerOnNavMesh::OnTouch(Vec2 position) {
  _previousPosition = std::exchange(_touchPosition, position);
}

void PlayerControllerOnNavMesh::OnTouchUp(Vec2 /*position*/) {
  if (showControllerOnTouch && visualSetOfController->IsActiveSelf()) {
    pointer->SetLocalPosition(kZero);
    visualSetOfController->SetActive(false);
  }
  _isTouchActive = _isJoystickActive = false;
  OnTouchUpEvent.Raise();
}

Vec3 PlayerControllerOnNavMesh::GetTouchToScreenPoint(Vec2 position) const {
  return {(2.f * position / _screenSize - 1.f) * _halfViewSize, kJoystickDepth};
}

Vec3 PlayerControllerOnNavMesh::GetDirectionalVector() const {
  return Normalized({_touchPosition - _previousPosition, 0});
}

void PlayerControllerOnNavMesh::OnCreate() {
  visualSetOfController->SetActive(false);
}

void PlayerControllerOnNavMesh::OnFirstFrame() {
  _halfViewSize = service::DeviceInfoManager::Instance->GetHalfViewSize(orthographicCamera->orthographicSize);
  _screenSize = Device::Current().screenSize;
}

void PlayerControllerOnNavMesh::OnFrame() {
  if (!_isTouchControllerEnabled || input::Touches().empty()) return;
  const input::Touch touch = input::Touches().front();
  switch (touch.phase) {
    case input::TouchPhase::Began: return OnTouchDown(touch.position);
    case input::TouchPhase::Moved:
    case input::TouchPhase::Stationary: return OnTouch(touch.position);
    case input::TouchPhase::Ended:
    case input::TouchPhase::Canceled: return OnTouchUp(touch.position);
  }
}

Routine PlayerControllerOnNavMesh::RunJoystick() {
  while (_isJoystickActive) {
    MoveKnob();
    co_await EndOfFrame();
  }
}

void PlayerControllerOnNavMesh::MoveKnob() {
  const float deadZone = areaOfInnerBorderOutline;
  const float ring = areaOfOuterBorderOutline;
  const Vec3 offset =
      GetTouchToScreenPoint(_touchPosition) - visualSetOfController->transform().LocalPosition();
  const float distance = glm::length(offset);

  if (distance <= deadZone) {
    pointer->SetLocalPosition(kKnobAtRest);
    _speed = 0;
  } else if (distance < ring) {
    pointer->SetLocalPosition(offset);
    _speed = maxVelocity * velocityCurve.Evaluate(InverseLerp(deadZone, ring, distance));
  } else {
    const Vec3 direction = core::MathFunction::GetUnitVector({_touchDownPosition, 0}, {_touchPosition, 0});
    const float radians = core::MathFunction::GetRotationInRadian(direction);
    pointer->SetLocalPosition(Vec3(std::cos(radians), std::sin(radians), 0) * ring);
    _speed = maxVelocity;
  }
}

Routine PlayerControllerOnNavMesh::RunMovement() {
  playerNavMeshReference->SetEnabled(true);
  while (_isTouchControllerEnabled) {
    Steer();
    co_await Seconds(kTick);
    if (_isTouchActive) continue;
    playerNavMeshReference->SetDestination(playerNavMeshReference->transform().Position());
    co_await Until([this] { return _isTouchActive; });
  }
  playerNavMeshReference->SetEnabled(false);
}

void PlayerControllerOnNavMesh::Steer() {
  const Vec3 direction = GetDirectionalVector();
  console::Info("Direction Vector : ({:.1f}, {:.1f}, {:.1f})", direction.x, direction.y, direction.z);
  NavMeshAgent& agent = *playerNavMeshReference;
  agent.SetDestination(agent.Destination() + Vec3(direction.x, 0, direction.y));
  agent.speed = _speed;
}

}  // namespace quorin::gameplay
