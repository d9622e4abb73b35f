/*
 * Runs a bubble through its animator's triggers, from entry through changes to removal.
 * `PreProcess` sets the content without the change animation because the entry animation has just
 * been triggered, while later changes can announce themselves through `ShowChange`. `PostProcess`
 * starts a routine that carries the bubble on by itself and ends by destroying it.
 */
#include "gameplay/characters/chacter_expression_attribute.h"

#include <utility>

#include "gameplay/characters/speech_color.h"
#include "gameplay/time/tick.h"

namespace quorin::gameplay {
namespace {

constexpr float kDisappearSeconds = 1;

}  // namespace

void ChacterExpressionAttribute::PreProcess(const Sprite& emoji, std::string text, Color textColor) {
  animatorReference->SetTrigger("APPEAR");
  if (emoji) {
    if (expressionparticle) expressionparticle->Play();
    ChangeEmojiSprite(emoji, false);
  } else {
    if (expressionBackgroundImageReference) expressionBackgroundImageReference->object().SetActive(false);
    expressionImageReference->object().SetActive(false);
  }
  ChangeDialouge(std::move(text), false, textColor);
}

void ChacterExpressionAttribute::ChangeEmojiSprite(const Sprite& emoji, bool showChangeAnimation) {
  expressionImageReference->texture = emoji.texture;
  if (showChangeAnimation) ShowChange();
}

void ChacterExpressionAttribute::ChangeDialouge(std::string text, bool showChangeAnimation, Color textColor) {
  characterDialouge->text = std::move(text);
  characterDialouge->color = SpeechColor(textColor);
  if (showChangeAnimation) ShowChange();
}

void ChacterExpressionAttribute::ShowChange() {
  if (expressionparticle) {
    // Clearing first drops particles left from an earlier burst, so that each change starts
    // afresh.
    expressionparticle->Clear();
    expressionparticle->Play();
  }
  animatorReference->SetTrigger("SWITCH");
}

void ChacterExpressionAttribute::PostProcess(Ref<Transform> character, Vec3 displacement) {
  StartRoutine(ControllerForDisposing(character, displacement));
}

Routine ChacterExpressionAttribute::ControllerForDisposing(Ref<Transform> character, Vec3 displacement) {
  if (expressionparticle) expressionparticle->Stop();
  animatorReference->SetTrigger("DISAPPEAR");
  // The time is counted in ticks: with a tick of 0.25, say, the loop would run four times, and the
  // bubble goes after one second.
  for (float secondsLeft = kDisappearSeconds; secondsLeft > 0; secondsLeft -= kTick) {
    // A character that is gone leaves the bubble where it last was.
    if (character) transform().SetPosition(character->Position() + displacement);
    co_await Seconds(kTick);
  }
  object().Destroy();
}

}  // namespace quorin::gameplay
