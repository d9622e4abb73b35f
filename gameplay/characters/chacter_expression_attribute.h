#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/routine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quorin::gameplay {

/// One speech bubble: an emoji, a line of text, or both. A text colour that is all zero stands for black.
///
/// The bubble's forward axis is turned to the camera, so its graphics belong on a child that is turned half
/// round.
class ChacterExpressionAttribute final : public Component {
 public:
  Ref<Image> expressionBackgroundImageReference;  ///< The emoji's backdrop; optional.
  Ref<Image> expressionImageReference;
  Ref<Text> characterDialouge;
  Ref<Animator> animatorReference;         ///< With the triggers "APPEAR", "SWITCH" and "DISAPPEAR".
  Ref<ParticleSystem> expressionparticle;  ///< Optional.

  /// Brings the bubble in. One that starts without an emoji never shows one.
  void PreProcess(const Sprite& emoji = {}, std::string text = {}, Color textColor = kClear);

  void ChangeEmojiSprite(const Sprite& emoji, bool showChangeAnimation);
  void ChangeDialouge(std::string text, bool showChangeAnimation, Color textColor = kClear);

  /// Takes the bubble away: it follows `character` for one more second, and is then destroyed.
  void PostProcess(Ref<Transform> character, Vec3 displacement);

 private:
  void ShowChange();
  Routine ControllerForDisposing(Ref<Transform> character, Vec3 displacement);
};

}  // namespace quorin::gameplay
