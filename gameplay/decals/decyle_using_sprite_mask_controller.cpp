/*
 * Pulls splats from a pool, poses and colours them, and lists them so that they can be hidden
 * together. Splatting starts disabled, so EnableSpriteSplatting has to come before CreateSplatter.
 * Hidden splats stay listed until the next EnableSpriteSplatting, and a further HideAllSplat
 * triggers them again.
 */
#include "gameplay/decals/decyle_using_sprite_mask_controller.h"

#include <utility>

#include "gameplay/world/haptic_feedback_controller.h"
#include "platform/engine/random.h"
#include "platform/routine/routine.h"
#include "platform/scene/singleton.h"

namespace quorin::gameplay {
namespace {

// Takes the list by value, because it runs over many frames, in which CreateSplatter or
// EnableSpriteSplatting may change the member.
Routine HideInTurn(std::vector<Ref<SpriteSplatter>> splats) {
  for (const Ref<SpriteSplatter>& splat : splats) {
    if (splat) splat->HideSplat();
    co_await EndOfFrame();
  }
}

}  // namespace

void DecyleUsingSpriteMaskController::OnCreate() {
  if (!KeepPersistentInstance(Instance, *this)) return;
  // Half the diagonal, measured once: a scale of 6 x 8 gives 5, so GetDistanceFromTarget returns
  // 0.5 for a point 2.5 away. Later changes of scale do not count.
  m_MaxDistance = 0.5f * glm::length(Vec2(backgroundSpriteRenderer->transform().LocalScale()));
}

void DecyleUsingSpriteMaskController::EnableSpriteSplatting(Sprite contentSprite, Sprite backgroundSprite) {
  contentSpriteRenderer->sprite = std::move(contentSprite);
  if (backgroundSprite) backgroundSpriteRenderer->sprite = std::move(backgroundSprite);
  m_ActiveSplatter.clear();
  m_IsSpriteSplattingEnabled = true;
}

void DecyleUsingSpriteMaskController::CreateSplatter(Vec3 position, Color color, int sortingOrder) {
  if (!m_IsSpriteSplattingEnabled) return;
  if (HapticFeedbackController::Instance) HapticFeedbackController::Instance->TapPeekVibrate();

  const float turn = rng::Range(0, rotationVarient) * 360;
  // With a scaleVarient of 0.4 and a splatSize of 2, sizes run from 1.2 to 2.
  const float size = rng::Range(1 - scaleVarient, 1) * splatSize;
  const Ref<SceneObject> copy = preloadedSpriteSplat->PullPreloadedPrefab();
  copy->transform().SetPosition(position);
  copy->transform().SetRotation(Euler({0, 0, turn}));
  copy->transform().SetLocalScale(size);

  const Ref<SpriteSplatter> splat = copy->Get<SpriteSplatter>();
  splat->ShowSplat(color, sortingOrder);
  m_ActiveSplatter.push_back(splat);
}

void DecyleUsingSpriteMaskController::CreateSplatterWtthGradient(Vec3 position,
                                                                 const std::optional<Gradient>& gradient,
                                                                 int sortingOrder) {
  m_SplatGradient = gradient.value_or(defaultSplatGradient);
  CreateSplatter(position, m_SplatGradient.Evaluate(rng::Value()), sortingOrder);
}

void DecyleUsingSpriteMaskController::HideAllSplat() {
  StartRoutine(HideInTurn(m_ActiveSplatter));
}

float DecyleUsingSpriteMaskController::GetDistanceFromTarget(Vec2 position) const {
  return glm::distance(position, Vec2(backgroundSpriteRenderer->transform().Position())) / m_MaxDistance;
}

}  // namespace quorin::gameplay
