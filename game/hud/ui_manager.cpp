/*
 * Drives the display of one level from its start prompt to its end panel. OnFirstFrame looks up
 * the hint's parts, connects both buttons and starts the pulse, so EnableTutorial needs it to have
 * run. An ending goes through EndLevel, which waits by a CentralDelay, to ShowEndPanel. Either
 * button goes through LeaveScene to LevelSave, which loads the scene.
 */
#include "game/hud/ui_manager.h"

#include "core/update/central_delay.h"
#include "game/progress/level_save.h"
#include "platform/scene/singleton.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/merrow_analytics.h"
#include "sdk/analytics/merrow_debugger.h"
#include "sdk/analytics/progression_reporter.h"

namespace Taluvex {
namespace {

using MerrowStudios::Suite::Analytics::MerrowAnalytics;
using MerrowStudios::Suite::Debugging::MerrowDebugger;
using ostaryn::AdManager;
using quorin::core::CentralDelay;

const Vec3 kPulseScale{1.2f, 1.2f, 0};
constexpr float kPulseSeconds = 0.5f;
constexpr float kPromptExitSeconds = 0.15f;
constexpr float kBlinkSeconds = 1.5f;
constexpr float kHintStepSeconds = 0.5f;

// Pads one-digit levels: 7 gives "Scene 07" and 12 gives "Scene 12".
std::string LevelText(int levelNo) {
  return fmt::format("Scene {0}{1}", levelNo < 10 ? "0" : "", levelNo);
}

Tween Fill(Ref<Image> arrow) {
  return tween::Field(arrow, arrow->fillAmount, 1, kHintStepSeconds);
}

}  // namespace

void UIManager::OnCreate() {
  KeepFirstInstance(Instance, *this);
}

void UIManager::OnFirstFrame() {
  _isNextButtonPressed = false;
  startGUITween = tween::Scale(startTextRectTransform->transform(), kPulseScale, kPulseSeconds)
                      .SetLoops(Tween::kForever, LoopStyle::Yoyo);

  // The parts are found by position, so a new order of the hint's children would give the wrong
  // ones.
  const Transform& hint = tutorialRect->transform();
  tutoText = hint.Child(0).object().Get<UiRect>();
  LeftArrow = hint.Child(1).object().Get<Image>();
  rightArrow = hint.Child(2).object().Get<Image>();

  restartBtn->onClick.Add(this, &UIManager::RestartLevel);
  nextBtn->onClick.Add(this, &UIManager::NextLevel);

  levelNoStartText->text = levelNoSceneText->text = LevelText(LevelSave::Instance->levelNo);
  MerrowDebugger::Hide();
}

void UIManager::DisableStartGUI() {
  // The pulse loops forever and would otherwise go on scaling the text while the prompt shrinks.
  startGUITween.Kill();
  tween::Scale(startRectTransform->transform(), 0, kPromptExitSeconds).SetEase(Ease::InBack);
  StartRec();
}

void UIManager::StartRec() {
  tween::Fade(recImage, 0, kBlinkSeconds).SetLoops(Tween::kForever, LoopStyle::Yoyo);
}

void UIManager::DisableObjective() {
  objectiveRect->object().SetActive(false);
}

void UIManager::EnableTutorial() {
  // The four steps run in turn, 0.5 s each, so one pass takes 2 s before it starts over.
  tutoSequence = Sequence(this)
                     .Append(tween::Scale(tutorialRect->transform(), 1, kHintStepSeconds))
                     .Append(tween::Scale(tutoText->transform(), kPulseScale, kHintStepSeconds))
                     .Append(Fill(LeftArrow))
                     .Append(Fill(rightArrow))
                     .SetEase(Ease::OutSine)
                     .SetLoops(Tween::kForever);
}

void UIManager::DisableTutorial() {
  tween::Scale(tutorialRect->transform(), 0, kHintStepSeconds).SetEase(Ease::InSine);
  // Without this the endless sequence would go on scaling the hint up again.
  tutoSequence.Kill();
}

void UIManager::LevelComplete() {
  EndLevel(Outcome::Complete);
}

void UIManager::LevelFail() {
  EndLevel(Outcome::Fail);
}

void UIManager::EndLevel(Outcome outcome) {
  // The delay is cancelled with the scene, so a player who restarts within the 2 s gets no panel
  // from the level just left.
  CentralDelay::Instance->SetDelay(kPanelDelay, /*cancelOnSceneLoad=*/true, nullptr,
                                   [self = Ref(this), outcome] { self->ShowEndPanel(outcome); });
}

void UIManager::ShowEndPanel(Outcome outcome) {
  AdManager::Instance->ShowInterstitialAd();
  // Level and attempt are read when the panel opens, not when the level ended.
  const LevelSave& progress = *LevelSave::Instance;
  if (outcome == Outcome::Complete) {
    levelCompleteRect->object().SetActive(true);
    GAHandler::Instance->LevelCompletedGA(progress.levelNo);
    MerrowAnalytics::LevelComplete(progress.levelNo, progress.attemptPerLevel);
  } else {
    levelFailRect->object().SetActive(true);
    GAHandler::Instance->LevelFailedGA(progress.levelNo);
    MerrowAnalytics::LevelFail(progress.levelNo, progress.attemptPerLevel);
  }
}

void UIManager::NextLevel() {
  LeaveScene(&LevelSave::GoToNextLevel);
}

void UIManager::RestartLevel() {
  LeaveScene(&LevelSave::ReloadLevel);
}

void UIManager::LeaveScene(void (LevelSave::*leave)()) {
  // Both buttons share this flag. Without it a second press of Next during the load would raise
  // the level number twice, say from 4 to 6.
  if (_isNextButtonPressed) return;
  tween::KillAll();
  (*LevelSave::Instance.*leave)();
  _isNextButtonPressed = true;
}

}  // namespace Taluvex
