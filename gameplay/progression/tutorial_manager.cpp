/*
 * Takes a tutorial step through its delay, its display and its end in one routine, which idles
 * while m_TraceUserInput is set. Touches read in OnFrame, or a callback for the current index,
 * merely clear that flag; the routine then restores the objects and stores the completion. The
 * keys must be named before a step starts, since completion is looked up under them.
 */
#include "gameplay/progression/tutorial_manager.h"

#include "gameplay/world/set_all_active.h"
#include "platform/engine/input.h"
#include "platform/render/camera.h"
#include "platform/storage/prefs.h"

namespace quorin::gameplay {
namespace {

/// Metres that a swipe must cover on each axis.
constexpr Vec2 kShortestSwipe{1.5f, 0.45f};

bool IsNoDirection(Vec2 direction) {
  // Compares the squared length, so a direction shorter than 0.00001 counts as none.
  return glm::dot(direction, direction) < 1e-10f;
}

bool IsSwipeTowards(Vec2 direction, Vec2 swipe) {
  // The sign makes progress in the wanted direction positive. For the direction (-1, 0), a swipe
  // of (-2, 0.3) covers (2, 0): x passes 1.5, and y is not tested.
  const Vec2 covered = swipe * glm::sign(direction);
  return (direction.x == 0 || covered.x >= kShortestSwipe.x) &&
         (direction.y == 0 || covered.y >= kShortestSwipe.y);
}

Vec2 InWorld(const input::Touch& touch) {
  return Camera::Main()->ScreenToWorld({touch.position, 0});
}

}  // namespace

void TutorialManager::OnFirstFrame() {
  Instance = this;
  OnStartTutorialManager.Raise();
}

void TutorialManager::OnFrame() {
  if (m_TraceUserInput) TraceUserInput();
}

void TutorialManager::StartTutorial(int index) {
  if (!IsValidIndex(index)) return;
  if (prefs::GetInt(tutorial.at(index).TRACE_ID_FOR_COMPLETE) != 0) {
    console::Warning("You have already completed the tutorial, please reset to see it again");
    return;
  }
  m_TutorialIndex = index;
  StartRoutine(RunStep());
}

void TutorialManager::StartTutorial(std::string_view name) {
  if (const std::optional<int> index = IndexOf(name)) StartTutorial(*index);
}

Routine TutorialManager::RunStep() {
  co_await Seconds(Current().initialDelay);
  ShowStep();
  while (m_TraceUserInput) co_await EndOfFrame();
  FinishStep();
}

void TutorialManager::ShowStep() {
  const Tutorial& step = Current();
  // Set before OnTutorialStart is raised, so a listener that completes the step at once is not
  // overruled.
  m_TraceUserInput = true;
  step.tutorialTextReference->text = step.tutorialText;
  // A callback step sets neither flag, so touches cannot end it.
  m_CompleteByTap = !step.breakByCallback && IsNoDirection(step.swipeDirection);
  m_CompleteBySwipe = !step.breakByCallback && !m_CompleteByTap;
  SetAllActive(step.activeObject, true);
  SetAllActive(step.deactiveObject, false);
  step.OnTutorialStart.Raise();
}

void TutorialManager::FinishStep() {
  const Tutorial& step = Current();
  SetAllActive(step.activeObject, false);
  SetAllActive(step.deactiveObject, true);
  // Stored before the end event, so a listener that starts this step again gets the warning and
  // not a second run.
  prefs::SetInt(step.TRACE_ID_FOR_COMPLETE, 1);
  step.OnTutorialEnd.Raise();
}

void TutorialManager::CompleteTutorialByCallback(int index) {
  if (!IsValidIndex(index) || index != m_TutorialIndex || !Current().breakByCallback) return;
  console::Info("Breaked By Callback");
  m_TraceUserInput = false;
}

void TutorialManager::TraceUserInput() {
  if (input::Touches().empty()) return;
  const input::Touch touch = input::Touches().front();

  if (touch.phase == input::TouchPhase::Began && m_CompleteByTap) {
    console::Info("Complete By Tap");
    m_TraceUserInput = false;
  } else if (touch.phase == input::TouchPhase::Began && m_CompleteBySwipe) {
    m_TouchPositionDown = InWorld(touch);
  } else if (touch.phase == input::TouchPhase::Ended && m_CompleteBySwipe) {
    m_TouchPositionUp = InWorld(touch);
    const Vec2 swipe = m_TouchPositionUp - m_TouchPositionDown;
    // A swipe that falls short or goes the wrong way leaves the flag set, and the player can try
    // again.
    if (IsSwipeTowards(Current().swipeDirection, swipe)) m_TraceUserInput = false;
  }
}

void TutorialManager::ResetTutorial(int index) {
  if (IsValidIndex(index)) prefs::SetInt(tutorial.at(index).TRACE_ID_FOR_COMPLETE, 0);
}

void TutorialManager::ResetTutorial(std::string_view name) {
  if (const std::optional<int> index = IndexOf(name)) ResetTutorial(*index);
}

void TutorialManager::ResetAllTutorial() {
  NameKeys();
  for (const Tutorial& step : tutorial) prefs::SetInt(step.TRACE_ID_FOR_COMPLETE, 0);
}

bool TutorialManager::IsValidIndex(int index) const {
  const bool isValid = index >= 0 && index < std::ssize(tutorial);
  if (!isValid) console::Error("Invalid Tutorial Index");
  return isValid;
}

// Among duplicate names the first is found; the others can be reached by index only.
std::optional<int> TutorialManager::IndexOf(std::string_view name) const {
  for (int index = 0; index < std::ssize(tutorial); ++index) {
    if (tutorial[index].name == name) return index;
  }
  console::Error("Invalid Tutorial Name");
  return std::nullopt;
}

// The index keeps the keys of equal names apart: "jump" at place 2 gets
// TRACE_ID_FOR_COMPLETE_jump(2). Renaming or moving a step changes its key, so a completion stored
// under the old key no longer counts.
void TutorialManager::NameKeys() {
  for (int index = 0; index < std::ssize(tutorial); ++index) {
    tutorial[index].TRACE_ID_FOR_COMPLETE =
        fmt::format("TRACE_ID_FOR_COMPLETE_{}({})", tutorial[index].name, index);
  }
}

}  // namespace quorin::gameplay
