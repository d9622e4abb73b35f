/*
 * Shows and hides one hint through animator triggers, with a flag that makes a repeated show or
 * hide do nothing, and listens for touches only while a hint that a touch may dismiss is showing.
 */
#include "gameplay/progression/tutorial_controller.h"

#include "services/touch/global_touch_controller.h"

namespace quorin::gameplay {

using service::GlobalTouchController;

void TutorialController::OnCreate() {
  if (!Instance) Instance = this;
}

void TutorialController::ShowTutorial(bool disappearsOnTouch) {
  if (m_IsTutorialShowing) return;
  if (levelManagerReference && levelManagerReference->GetCurrentLevel() >= showTutorialUntillLevel) return;

  m_IsTutorialShowing = true;
  m_IsTutorialDisappearByUserInput = disappearsOnTouch;
  tutorialAnimator->SetTrigger("APPEAR");
  if (disappearsOnTouch) {
    GlobalTouchController::Instance->OnTouchDown.Add(this, &TutorialController::OnTouchDown);
  }
}

void TutorialController::HideTutorial() {
  if (!m_IsTutorialShowing) return;

  m_IsTutorialShowing = false;
  tutorialAnimator->SetTrigger("DISAPPEAR");
  // Reads the choice that ShowTutorial stored, so the listener is removed just when it was added.
  if (m_IsTutorialDisappearByUserInput) {
    GlobalTouchController::Instance->OnTouchDown.Remove(this, &TutorialController::OnTouchDown);
  }
}

}  // namespace quorin::gameplay
