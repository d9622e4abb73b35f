#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

class Button;
class Image;
class Text;
class UiRect;

namespace Taluvex {

class LevelSave;

/// The head-up display of a level: its start prompt, recording badge, objective, hint and end panels.
class UIManager final : public Component {
 public:
  /// Seconds from `LevelComplete` or `LevelFail` to the panel.
  static constexpr float kPanelDelay = 2;

  static inline Ref<UIManager> Instance;

  /// Shrinks the start prompt away and sets the recording badge blinking.
  void DisableStartGUI();
  /// Sets the recording badge blinking.
  void StartRec();
  void DisableObjective();

  /// Plays the hint over and over until `DisableTutorial`.
  void EnableTutorial();
  void DisableTutorial();

  // After `kPanelDelay`, each of these asks for an advert, shows its panel and reports the outcome. Every
  // call counts: it is up to the level to end only once.

  void LevelComplete();
  void LevelFail();

  // Each of these ends all tweens and leaves the scene. Only the first call of either counts.

  void NextLevel();
  void RestartLevel();

  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<UiRect> objectiveRect;
  Ref<UiRect> startRectTransform;      ///< The start prompt.
  Ref<UiRect> startTextRectTransform;  ///< The part of it that pulses.
  Ref<UiRect> tutorialRect;            ///< Its first three children are its text, left arrow and right arrow.
  Ref<UiRect> levelCompleteRect;       ///< Inactive until it is shown.
  Ref<UiRect> levelFailRect;           ///< Inactive until it is shown.
  Ref<Text> levelNoStartText;
  Ref<Text> levelNoSceneText;
  Ref<Image> recImage;
  Ref<Button> restartBtn;
  Ref<Button> nextBtn;

 private:
  enum class Outcome { Complete, Fail };

  void EndLevel(Outcome outcome);
  void ShowEndPanel(Outcome outcome);
  void LeaveScene(void (LevelSave::*leave)());

  Ref<UiRect> tutoText;
  Ref<Image> rightArrow;
  Ref<Image> LeftArrow;
  Tween tutoSequence;
  Tween startGUITween;
  bool _isNextButtonPressed = false;
};

}  // namespace Taluvex
