#pragma once

#include <memory>
#include <optional>

#include "gameplay/decals/decyle_for_texture.h"
#include "platform/math/gradient.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/sprite_renderer.h"
#include "platform/routine/routine.h"

namespace quorin::gameplay {

/// A sprite on which random decals pile up. It also keeps track of the touch, which paints nothing.
/// Its object is given a `SpriteRenderer` and a `BoxCollider2D` if it has none.
class DecylerController final : public Component {
 public:
  bool isUseEmbededTouchControl = false;   ///< It reads the first touch itself, every frame.
  Ref<DecyleForTexture> decyleForTexture;  ///< Paints with the first grid of its container.
  float delayOfRandomDecyle = 1;           ///< Seconds of game time between decals.
  Gradient decyleColor;
  Ref<Camera> cameraRefeference;
  Sprite defaultSpriteToDecyle;  ///< The clean picture, which itself is never painted on.

  /// Starts over from the clean picture, with the first decal at once. Does nothing while decals are coming.
  void StartRandomDecyle();
  void StopRandomDecyle() { m_IsRandomDecyleControllerRunning = false; }

  /// While this is on and the touch is pressed, each physics step casts a ray from the camera to the sprite.
  void EnableDecycle() { m_IsDecyleEnabled = true; }
  void DisableDecycle() { m_IsDecyleEnabled = false; }

  // For touches from another source, in pixels.

  void OnTouchDown(Vec2 position);
  void OnTouch(Vec2 position);
  void OnTouchUp(Vec2 position);

  /// What the last ray met.
  const std::optional<RaycastHit2D>& LastHit() const { return m_RayCastHit; }

  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  Routine PaintRandomDecals();
  void Show(std::shared_ptr<Texture> picture);

  Ref<SpriteRenderer> m_SpriteRendererReference;
  bool m_IsRandomDecyleControllerRunning = false;
  bool m_IsDecyleEnabled = false;
  bool m_IsTouchPressed = false;
  Vec3 m_TouchDownPosition{0};
  Vec3 m_TouchPosition{0};
  Vec3 m_TouchUpPosition{0};
  std::optional<RaycastHit2D> m_RayCastHit;
};

}  // namespace quorin::gameplay
