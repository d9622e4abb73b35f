#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/event.h"
#include "platform/routine/routine.h"
#include "platform/ui/text.h"

namespace quorin::gameplay {

/// One step that the player is taught once.
struct Tutorial {
  float initialDelay = 0;  ///< Seconds of game time before the step shows.
  std::string name;
  std::string tutorialText;
  Ref<Text> tutorialTextReference;
  std::vector<Ref<SceneObject>> activeObject;    ///< On while the step shows, and off after it.
  std::vector<Ref<SceneObject>> deactiveObject;  ///< Off while the step shows, and on after it.

  bool breakByCallback = false;  ///< Only `CompleteTutorialByCallback` ends the step.
  /// With (0, 0) a tap ends the step. Otherwise a swipe does, which goes the way of the sign on each axis
  /// that is not 0. Swipes are measured in the world, so they need an orthographic main camera.
  Vec2 swipeDirection{0};

  Event<> OnTutorialStart;
  Event<> OnTutorialEnd;

  /// The preferences key that tells that the step is complete, set by the manager when it is made.
  std::string TRACE_ID_FOR_COMPLETE;
};

/// Runs tutorial steps, and stores which of them the player has completed.
///
/// There is one current step: if another is started before it has ended, both runs follow the new one.
class TutorialManager final : public Component {
 public:
  /// Set on the manager's first frame.
  static inline Ref<TutorialManager> Instance;

  Event<> OnStartTutorialManager;  ///< Raised on the first frame.
  std::vector<Tutorial> tutorial;

  /// A step that is complete only warns, until it is reset.
  void StartTutorial(int index);
  void StartTutorial(std::string_view name);

  /// Ends the current step, if it is that one and waits for a callback.
  void CompleteTutorialByCallback(int index);
  /// Tests this frame's first touch against the current step. It is called every frame while a step waits.
  void TraceUserInput();

  void ResetTutorial(int index);
  void ResetTutorial(std::string_view name);
  /// Also gives every step its key anew, from its name and place.
  void ResetAllTutorial();

  void OnCreate() override { NameKeys(); }
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // These two log an error when there is no such step.
  bool IsValidIndex(int index) const;
  std::optional<int> IndexOf(std::string_view name) const;

  void NameKeys();
  const Tutorial& Current() const { return tutorial.at(m_TutorialIndex); }
  Routine RunStep();
  void ShowStep();
  void FinishStep();

  int m_TutorialIndex = 0;
  bool m_TraceUserInput = false;  ///< A step is waiting to be completed.
  bool m_CompleteByTap = false;
  bool m_CompleteBySwipe = false;
  Vec2 m_TouchPositionDown{0};
  Vec2 m_TouchPositionUp{0};
};

}  // namespace quorin::gameplay
