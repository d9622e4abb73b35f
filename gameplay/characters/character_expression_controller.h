#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gameplay/characters/chacter_expression_attribute.h"
#include "platform/assets/template.h"
#include "platform/routine/solo_routine.h"

namespace quorin::gameplay {

/// Shows at most one speech bubble for each character, and keeps it with them and turned to the camera.
class CharacterExpressionController final : public Component {
 public:
  using Callback = std::function<void()>;

  /// The last one made.
  static inline Ref<CharacterExpressionController> Instance;

  Ref<Transform> cameraTransformReference;
  Ref<Transform> customerExpressionParent;
  Ref<Template> customerExpressionPrefab;  ///< With a `ChacterExpressionAttribute` on its root.

  /// Shows a bubble at `displacement` from `character` for `duration` seconds, and returns it. `onComplete`
  /// is called when its time is up or it is dismissed; a line shown from there gets a new bubble.
  ///
  /// A character who has a bubble keeps it, with its displacement and callback. It takes on the new duration,
  /// and whichever of the emoji and the text is not empty.
  Ref<SceneObject> ShowExpression(float duration, Vec3 displacement, Ref<Transform> character,
                                  const Sprite& emoji, const std::string& text, Color textColor = kClear,
                                  Callback onComplete = {}, Ref<Template> prefab = {});
  Ref<SceneObject> ShowEmoji(float duration, Vec3 displacement, Ref<Transform> character, const Sprite& emoji,
                             Callback onComplete = {}, Ref<Template> prefab = {});
  Ref<SceneObject> ShowDialouge(float duration, Vec3 displacement, Ref<Transform> character,
                                const std::string& text, Color textColor = kClear, Callback onComplete = {},
                                Ref<Template> prefab = {});
  /// What the three above come down to.
  Ref<SceneObject> ConfigureCharacterEmojiAndDialouge(float duration, Vec3 displacement,
                                                      Ref<Transform> character, const Sprite& emoji = {},
                                                      const std::string& text = {}, Color textColor = kClear,
                                                      Callback onComplete = {}, Ref<Template> prefab = {});

  /// The place of the character's bubble among all that show, oldest first; -1 when there is none.
  int IsExpressionAlreadyCreatedForCustomer(Ref<Transform> character) const;

  // A dismissed bubble ends at the next tick.

  void DisposeExression(Ref<Transform> character);
  void DisposeAllExpression();

  void OnCreate() override { Instance = this; }

 private:
  struct ActiveExpression {
    bool flagedForDispose = false;
    float duration = 0;  ///< Seconds left.
    Vec3 displacement{0};
    Ref<Transform> customerTransformReference;
    Ref<Transform> expressionUI;
    Ref<ChacterExpressionAttribute> expressionAttribute;
    Callback OnCustomerExpressionComplete;
    bool hasEnded = false;  ///< It is still listed only until its callback has run.
  };

  ActiveExpression* FindShowing(Ref<Transform> character);
  Routine RunLifeCycle();
  void Tick();
  void Follow(const ActiveExpression& expression) const;
  void End(std::size_t index);

  std::vector<ActiveExpression> m_ListOfActiveExpression;
  SoloRoutine _lifeCycle;
};

}  // namespace quorin::gameplay
