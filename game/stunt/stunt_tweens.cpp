/*
 * Starts the tweens that stunt scripts share, with their end values fixed here. Only the slow-down
 * is handed back to the caller; the rest run on unattended.
 */
#include "game/stunt/stunt_tweens.h"

#include "platform/tween/transform_tweens.h"

namespace stunt_tweens {

Tween SlowDown(Ref<Referable> owner, float seconds, std::function<void(float)> setPace) {
  // OutQuint leaves (1 - t)^5 of the pace, so halfway through it is down to 1/32, about 0.03.
  return tween::Rate(owner, 1, 0, seconds, std::move(setPace)).SetEase(Ease::OutQuint);
}

void TakePose(Ref<Referable> owner, std::function<void(float)> setWeight) {
  tween::Float(owner, 0, 1, 0.5f, std::move(setWeight));
}

void DropPose(Ref<Referable> owner, std::function<void(float)> setWeight) {
  tween::Float(owner, 1, 0, 0.1f, std::move(setWeight));
}

void PopUpHandle(Transform& hitBox) {
  tween::Scale(hitBox, 1, 0.15f).SetEase(Ease::OutSine);
}

void PopInButton(Transform& button) {
  tween::Scale(button, 1, 1).SetEase(Ease::OutBounce);
}

void ShrinkButton(Transform& button) {
  tween::Scale(button, 0, 1).SetEase(Ease::InBounce);
}

}  // namespace stunt_tweens
