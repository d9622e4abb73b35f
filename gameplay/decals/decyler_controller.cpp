/*
 * Paints random decals on a copy of a picture, and separately follows a touch that switches a
 * physics ray on and off. The painting routine works on the texture that the sprite already shows,
 * then waits and repeats while its flag is set. The container's first grid must exist before the
 * routine starts.
 */
#include "gameplay/decals/decyler_controller.h"

#include <utility>

#include "platform/engine/input.h"
#include "platform/engine/random.h"

namespace quorin::gameplay {

void DecylerController::OnCreate() {
  m_SpriteRendererReference = object().GetOrAdd<SpriteRenderer>();
  object().GetOrAdd<BoxCollider2D>();
}

void DecylerController::StartRandomDecyle() {
  if (m_IsRandomDecyleControllerRunning) return;
  if (!defaultSpriteToDecyle) {
    console::Error("There is no sprite to paint decals on");
    return;
  }
  // Set before the routine starts, since its loop would otherwise end without a decal.
  m_IsRandomDecyleControllerRunning = true;
  StartRoutine(PaintRandomDecals());
}

Routine DecylerController::PaintRandomDecals() {
  Show(std::make_shared<Texture>(*defaultSpriteToDecyle.texture));
  while (m_IsRandomDecyleControllerRunning) {
    const Vec2 position{rng::Value(), rng::Value()};
    const Color color = decyleColor.Evaluate(rng::Value());
    Show(decyleForTexture->GetDecyleTexture(0, m_SpriteRendererReference->sprite.texture, position, color));
    co_await Seconds(delayOfRandomDecyle);
  }
}

void DecylerController::Show(std::shared_ptr<Texture> picture) {
  if (!picture) return;
  // Worked out before the move empties `picture`. A picture of 300 x 100 pixels gets 200 pixels
  // per unit and so measures 1.5 x 0.5 units.
  const float meanSide = (picture->Width() + picture->Height()) * 0.5f;
  m_SpriteRendererReference->sprite = {.texture = std::move(picture), .pixelsPerUnit = meanSide};
}

void DecylerController::OnFrame() {
  if (!isUseEmbededTouchControl || input::Touches().empty()) return;
  const input::Touch touch = input::Touches().front();
  switch (touch.phase) {
    case input::TouchPhase::Began: OnTouchDown(touch.position); break;
    case input::TouchPhase::Moved: OnTouch(touch.position); break;
    case input::TouchPhase::Stationary: break;
    // A cancelled touch is released like an ended one, or m_IsTouchPressed would stay set and the
    // rays would go on.
    case input::TouchPhase::Ended:
    case input::TouchPhase::Canceled: OnTouchUp(touch.position); break;
  }
}

void DecylerController::OnTouchDown(Vec2 position) {
  m_TouchDownPosition = {position, 0};
  m_IsTouchPressed = true;
}

void DecylerController::OnTouch(Vec2 position) {
  m_TouchPosition = {position, 0};
}

void DecylerController::OnTouchUp(Vec2 position) {
  m_TouchUpPosition = {position, 0};
  m_IsTouchPressed = false;
}

void DecylerController::OnPhysicsStep() {
  if (!m_IsDecyleEnabled || !m_IsTouchPressed) return;
  // The touch only switches the ray on; its position does not aim it.
  const Vec2 eye = cameraRefeference->transform().Position();
  m_RayCastHit = physics::Raycast2D(eye, Vec2(transform().Position()) - eye);
}

}  // namespace quorin::gameplay
