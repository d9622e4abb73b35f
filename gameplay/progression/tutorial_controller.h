#pragma once

#include "gameplay/progression/level_manager.h"
#include "platform/animation/animator.h"

namespace quorin::gameplay {

/// An animated hint for the player's first few levels.
class TutorialController final : public Component {
 public:
  /// The first one made.
  static inline Ref<TutorialController> Instance;

  Ref<LevelManager> levelManagerReference;  ///< Without one, the hint shows at every level.
  int showTutorialUntillLevel = 3;          ///< The first level without the hint, counted from 0.
  Ref<Animator> tutorialAnimator;           ///< With the triggers "APPEAR" and "DISAPPEAR".

  /// With `disappearsOnTouch`, the next touch that the `GlobalTouchController` reports hides the hint.
  void ShowTutorial(bool disappearsOnTouch);
  void HideTutorial();
  void OnTouchDown(Vec3 /*screenPosition*/, int /*touchIndex*/) { HideTutorial(); }

  void OnCreate() override;

 private:
  bool m_IsTutorialShowing = false;
  bool m_IsTutorialDisappearByUserInput = false;  ///< Of the hint that shows.
};

}  // namespace quorin::gameplay
