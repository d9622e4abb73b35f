#pragma once

#include <functional>

#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

/// The small movements that every kind of stunt script makes alike.
namespace stunt_tweens {

/// Takes a pace from 1 to 0, nearly all of the way in the first half of `seconds`. Each frame hears the
/// pace's mean over that frame, so that whatever it drives covers the same way however long the frames are.
Tween SlowDown(Ref<Referable> owner, float seconds, std::function<void(float)> setPace);

/// Raises a weight from 0 to 1, which hands limbs over to the player.
void TakePose(Ref<Referable> owner, std::function<void(float)> setWeight);
/// Takes a weight from 1 to 0 all but at once, for a fall.
void DropPose(Ref<Referable> owner, std::function<void(float)> setWeight);

void PopUpHandle(Transform& hitBox);
void PopInButton(Transform& button);
void ShrinkButton(Transform& button);

}  // namespace stunt_tweens
