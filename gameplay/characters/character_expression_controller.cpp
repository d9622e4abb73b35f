/*
 * Keeps a list of bubbles and drives them from one ticking routine. A request either refreshes the
 * bubble its character already has, or makes one, lists it and starts the routine if that is idle.
 * Dismissals only set a flag; entries are removed from within `Tick` alone, so the list never
 * shrinks under a loop elsewhere. Each tick first marks and collects the entries that are over,
 * then ends them one by one: callback, farewell animation, removal.
 */
#include "gameplay/characters/character_expression_controller.h"

#include <utility>

#include "gameplay/time/tick.h"

namespace quorin::gameplay {
namespace {

/// The share of its way to facing the camera that a bubble turns in one tick.
constexpr float kTurnShare = 0.25f;

}  // namespace

Ref<SceneObject> CharacterExpressionController::ShowExpression(float duration, Vec3 displacement,
                                                               Ref<Transform> character, const Sprite& emoji,
                                                               const std::string& text, Color textColor,
                                                               Callback onComplete, Ref<Template> prefab) {
  return ConfigureCharacterEmojiAndDialouge(duration, displacement, character, emoji, text, textColor,
                                            std::move(onComplete), prefab);
}

Ref<SceneObject> CharacterExpressionController::ShowEmoji(float duration, Vec3 displacement,
                                                          Ref<Transform> character, const Sprite& emoji,
                                                          Callback onComplete, Ref<Template> prefab) {
  return ShowExpression(duration, displacement, character, emoji, "", kClear, std::move(onComplete), prefab);
}

Ref<SceneObject> CharacterExpressionController::ShowDialouge(float duration, Vec3 displacement,
                                                             Ref<Transform> character,
                                                             const std::string& text, Color textColor,
                                                             Callback onComplete, Ref<Template> prefab) {
  // The empty sprite leaves the picture of a bubble that already shows unchanged, while a new
  // bubble starts with its picture hidden.
  return ShowExpression(duration, displacement, character, {}, text, textColor, std::move(onComplete),
                        prefab);
}

Ref<SceneObject> CharacterExpressionController::ConfigureCharacterEmojiAndDialouge(
    float duration, Vec3 displacement, Ref<Transform> character, const Sprite& emoji, const std::string& text,
    Color textColor, Callback onComplete, Ref<Template> prefab) {
  if (ActiveExpression* shown = FindShowing(character)) {
    if (emoji) shown->expressionAttribute->ChangeEmojiSprite(emoji, true);
    if (!text.empty()) shown->expressionAttribute->ChangeDialouge(text, true, textColor);
    // The new duration replaces what was left rather than adding to it: 3 seconds asked for with 2
    // left gives 3, not 5.
    shown->duration = duration;
    return shown->expressionUI->object();
  }

  if (!prefab) prefab = customerExpressionPrefab;
  // It starts at the controller's own position; `Follow` brings it to the character when the
  // routine ticks, or leaves it there when there is no character.
  const Ref<SceneObject> bubble = prefab->Instantiate(transform().Position());
  bubble->transform().SetParent(customerExpressionParent);
  const Ref<ChacterExpressionAttribute> attribute = bubble->Get<ChacterExpressionAttribute>();
  attribute->PreProcess(emoji, text, textColor);

  m_ListOfActiveExpression.push_back({.duration = duration,
                                      .displacement = displacement,
                                      .customerTransformReference = character,
                                      .expressionUI = bubble->transform(),
                                      .expressionAttribute = attribute,
                                      .OnCustomerExpressionComplete = std::move(onComplete)});
  _lifeCycle.StartIfIdle(*this, RunLifeCycle());
  return bubble;
}

int CharacterExpressionController::IsExpressionAlreadyCreatedForCustomer(Ref<Transform> character) const {
  for (int index = 0; index < std::ssize(m_ListOfActiveExpression); ++index) {
    if (m_ListOfActiveExpression[index].customerTransformReference == character) return index;
  }
  return -1;
}

void CharacterExpressionController::DisposeExression(Ref<Transform> character) {
  if (ActiveExpression* shown = FindShowing(character)) shown->flagedForDispose = true;
}

void CharacterExpressionController::DisposeAllExpression() {
  for (ActiveExpression& expression : m_ListOfActiveExpression) expression.flagedForDispose = true;
}

// The pointer leads into the vector, so it holds only until an entry is added or removed.
CharacterExpressionController::ActiveExpression* CharacterExpressionController::FindShowing(
    Ref<Transform> character) {
  for (ActiveExpression& expression : m_ListOfActiveExpression) {
    const bool isShowing = expression.expressionUI && !expression.hasEnded;
    if (isShowing && expression.customerTransformReference == character) return &expression;
  }
  return nullptr;
}

Routine CharacterExpressionController::RunLifeCycle() {
  while (true) {
    Tick();
    co_await Seconds(kTick);
  }
}

void CharacterExpressionController::Tick() {
  std::vector<std::size_t> ended;
  for (std::size_t index = 0; index < m_ListOfActiveExpression.size(); ++index) {
    ActiveExpression& expression = m_ListOfActiveExpression[index];
    // Time is tested before it is taken off: a duration of 1 with a tick of 0.25 would survive
    // four ticks and end at the fifth, one second after the first.
    if (expression.duration <= 0 || expression.flagedForDispose || !expression.expressionUI) {
      // Marked in this first pass, before any callback runs, so that a request made in one entry's
      // callback is not given another bubble that ends in the same tick.
      expression.hasEnded = true;
      ended.push_back(index);
    } else {
      expression.duration -= kTick;
      Follow(expression);
    }
  }
  // Each removal moves the later entries down one place.
  for (std::size_t removed = 0; removed < ended.size(); ++removed) End(ended[removed] - removed);
}

void CharacterExpressionController::Follow(const ActiveExpression& expression) const {
  Transform& bubble = *expression.expressionUI;
  if (const Ref<Transform> character = expression.customerTransformReference) {
    bubble.SetPosition(character->Position() + expression.displacement);
  }
  // Worked out after the move, so that the turn is aimed from where the bubble now is.
  const Quat facingCamera = LookRotation(cameraTransformReference->Position() - bubble.Position());
  // A quarter of the remaining turn is made each tick, so the bubble eases in: with a still camera
  // and character, 0.75^4, about 32% of the angle, is left after four ticks.
  bubble.SetRotation(glm::slerp(bubble.Rotation(), facingCamera, kTurnShare));
}

void CharacterExpressionController::End(std::size_t index) {
  // A copy, because the callback may show further bubbles and so move the list.
  const ActiveExpression expression = m_ListOfActiveExpression[index];
  if (expression.OnCustomerExpressionComplete) console::Guarded(expression.OnCustomerExpressionComplete);
  if (expression.expressionAttribute) {
    expression.expressionAttribute->PostProcess(expression.customerTransformReference,
                                                expression.displacement);
  }
  // Erasing by index still hits the right entry, because a callback can only append to the list or
  // change entries in place, not remove or reorder them.
  m_ListOfActiveExpression.erase(m_ListOfActiveExpression.begin() + index);
}

}  // namespace quorin::gameplay
