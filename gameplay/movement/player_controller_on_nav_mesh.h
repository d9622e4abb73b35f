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

  bool IsTouchControllerEnabled() const { return m_IsTouchControllerEnabled; }
  bool IsTouchActive() const { return m_IsTouchActive; }
  float GetPlayerMovementSpeed() const { return m_ModifiedVelocity; }

  void LookAtTarget(Ref<Transform> target);

  // The first finger calls these, and so may any other source of input. Positions are pixels.

  void OnTouchDown(Vec2 position);
  void OnTouch(Vec2 position);
  void OnTouchUp(Vec2 position);

  /// From pixels to the joystick's space, whose origin is the middle of the screen.
  Vec3 GetTouchToScreenPoint(Vec2 position) const;
  /// The direction on screen in which the finger last moved; zero while it rests.
  Vec3 GetDirectionalVector() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine RunJoystick();
  void MoveKnob();
  Routine RunMovement();
  void Steer();

  bool m_IsTouchControllerEnabled = false;
  bool m_IsTouchActive = false;
  bool m_IsJoyesticControlActive = false;
  Vec2 m_TouchDownPosition{0};
  Vec2 m_PreviousPosition{0};
  Vec2 m_TouchPosition{0};
  float m_ModifiedVelocity = 0;
  Vec2 m_OrthographicSize{0};
  Vec2 m_ScreenResolution{1};
};

}  // namespace quorin::gameplay
