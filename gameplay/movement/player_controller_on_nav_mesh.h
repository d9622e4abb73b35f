#pragma once

#include "platform/engine/event.h"
#include "platform/math/curve.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

class Camera;
class NavMeshAgent;
class SpriteRenderer;

namespace quorin::gameplay {

/// Lets one finger steer a navigation agent with a joystick that appears where the finger lands.
///
/// The direction in which the finger moves pushes the agent's destination, and the knob's distance from the
/// joystick's centre sets its speed. It needs a `DeviceInfoManager` by its first frame.
class PlayerControllerOnNavMesh final : public Component {
 public:
  Ref<NavMeshAgent> playerNavMeshReference;
  float maxVelocity = 0;  ///< Metres a second, with the knob on the ring.
  Curve velocityCurve;    ///< From the knob's way between dead zone and ring to a share of `maxVelocity`.

  bool showControllerOnTouch = false;
  Ref<Camera> orthographicCamera;          ///< The joystick is laid out in the units of its view.
  Ref<SceneObject> visualSetOfController;  ///< The joystick.

  float areaOfOuterBorderOutline = 0;  ///< The radius of the ring, 0 to 5.
  Sprite outerBorderOutlineImage;
  Ref<SpriteRenderer> outerBorderOutlineSR;

  float areaOfInnerBorderOutline = 0;  ///< The radius of the dead zone, 0 to 5.
  Sprite innerBorderOutlineImage;
  Ref<SpriteRenderer> innerBorderOutlineSR;

  Ref<Transform> pointer;  ///< The knob, a child of the joystick.
  Sprite pointerImage;
  Ref<SpriteRenderer> pointerSR;

  Event<> OnTouchDownEvent;
  Event<> OnTouchUpEvent;

  /// Starts reading touches and enables the agent.
  void EnableTouchController();
  /// Stops reading touches. The agent is disabled at the next steering step, which needs a touch.
  void DisableTouchController();

  bool IsTouchControllerEnabled() const { return _isTouchControllerEnabled; }
  bool IsTouchActive() const { return _isTouchActive; }
  float GetPlayerMovementSpeed() const { return _speed; }

  void LookAtTarget(Ref<Transform> target);

  // The first finger calls these, and so may any other source of input. Positions are pixels.

  void OnTouchDown(Vec2 position);
  void OnTouch(Vec2 position);
  void OnTouchUp(Vec2 position);

  /// From pixels to the joystick's space, whose origin is the middle of the screen.
  Vec3 GetTouchToScreenPoint(Vec2 position) const;
  /// The direction on screen in which the finger last moved; zero while it rests.
  Vec3 GetDirectionalVector() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  Routine RunJoystick();
  void MoveKnob();
  Routine RunMovement();
  void Steer();

  bool _isTouchControllerEnabled = false;
  bool _isTouchActive = false;
  bool _isJoystickActive = false;
  Vec2 _touchDownPosition{0};
  Vec2 _previousPosition{0};
  Vec2 _touchPosition{0};
  float _speed = 0;
  Vec2 _halfViewSize{0};
  Vec2 _screenSize{1};
};

}  // namespace quorin::gameplay
