/*
 * Keeps one multiplier for the speed of the game, fades it to 0 and back around a pause, and
 * stores the player's money as text in the preferences. A pause or resume request passes a few
 * flags and then starts a routine, which changes the speed step by step, draws the overlay to
 * match and tells the listeners. Money is read from and written to the preferences on each call,
 * so no balance is held in memory. A count-up adds its amount in small credits and remembers how
 * much is done, so that it can be settled at any moment.
 */
#include "gameplay/economy/game_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/math/math_function.h"
#include "gameplay/time/tick.h"
#include "platform/engine/device.h"
#include "platform/engine/timing.h"
#include "platform/locale/number_text.h"
#include "platform/math/scalar.h"
#include "platform/scene/singleton.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quorin::gameplay {
namespace {

using enum GameManager::UserRequisitionForPauseAndResume;

constexpr float kPauseGraceSeconds = 0.25f;
constexpr float kBackdropOpacity = 0.8f;
constexpr double kCentsPerUnit = 100;

}  // namespace

void GameManager::OnCreate() {
  KeepPersistentInstance(Instance, *this);
  PreProcess();
}

void GameManager::OnFirstFrame() {
  // The saved flag keeps later starts from setting the wallet to the grant again.
  if (!initialFinanceBoost || prefs::GetInt(IS_FINANCIAL_BOOST_GIVEN) != 0) return;
  prefs::SetString(GetFormatedReferenceForStoringCurrency(), std::to_string(initialBoostAmount));
  prefs::SetInt(IS_FINANCIAL_BOOST_GIVEN, 1);
}

void GameManager::OnFrame() {
  // The duration stops growing once the speed leaves 0, so the length of the last pause can still
  // be read afterwards.
  if (IsGamePaused()) m_PauseDuration = static_cast<float>(timing::Now() - m_PauseStartingTime);
  if (coinText) coinText->text = core::MathFunction::GetCurrencyInFormat(GetInGameCurrency());
}

void GameManager::SetGameSpeed(float newGameSpeed) {
  gameSpeed = std::min(newGameSpeed, 1.f);
}

void GameManager::PreProcess() {
  if (IsGamePaused()) gameSpeed = 1;
  m_CurrentGameSpeed = gameSpeed;
}

void GameManager::EnableGamePauseFeature() {
  if (!isPauseFeatureEnabled) return;
  // A pause must be accepted before any resume, and a forced resume left over from earlier must
  // not cut the first fade short.
  m_IsStateInputForPause = true;
  m_IsGamePausedFeaturedAllowed = true;
  m_IsForceResumeExecuted = false;
  m_UserRequestForPauseAndResume = userRequestForPause;
}

void GameManager::DisableGamePauseFeature() {
  if (isPauseFeatureEnabled) m_IsGamePausedFeaturedAllowed = false;
}

void GameManager::PauseGame() {
  // The request is noted before it can be refused, because the running routine looks at the latest
  // one when its grace time is over.
  m_UserRequestForPauseAndResume = userRequestForPause;
  if (!m_IsGamePausedFeaturedAllowed || _fade.IsRunning() || !m_IsStateInputForPause) return;
  // This must be saved before the fade starts, since the fade scales this speed and the resume
  // returns to it.
  m_CurrentGameSpeed = gameSpeed;
  m_PauseStartingTime = timing::Now();
  m_PauseDuration = 0;
  transparentBackground->catchesPointer = true;
  transparentBackground->object().SetActive(true);
  _fade.StartIfIdle(*this, ControllerForPauseAndResumeGame(true));
}

void GameManager::ResumeGame() {
  // During the grace time of a pause this request is refused below, but the note alone makes the
  // routine drop the pause.
  m_UserRequestForPauseAndResume = userRequestForResume;
  if (!m_IsGamePausedFeaturedAllowed || _fade.IsRunning() || m_IsStateInputForPause) return;
  transparentBackground->catchesPointer = false;
  _fade.StartIfIdle(*this, ControllerForPauseAndResumeGame(false));
}

Routine GameManager::ControllerForPauseAndResumeGame(bool isPausing) {
  if (isPausing) co_await Seconds(kPauseGraceSeconds);

  if (!isPausing) {
    co_await Fade(false);
    RunOnAt(m_CurrentGameSpeed);
  } else if (m_UserRequestForPauseAndResume == userRequestForPause) {
    co_await Fade(true);
    // The last step of the fade may stop just above 0, and `IsGamePaused` compares with exactly 0.
    gameSpeed = 0;
    ShowOverlay(1);
    m_IsStateInputForPause = false;
    InvokeRegisteredEvent();
  } else {
    transparentBackground->object().SetActive(false);
  }

  // A forced resume has only ended the fade loop early, so the speed is put right here. After a
  // pausing fade the listeners hear of 0 first and then of 1.
  if (m_IsForceResumeExecuted) {
    RunOnAt(1);
    m_IsForceResumeExecuted = false;
  }
}

Routine GameManager::Fade(bool isPausing) {
  const float duration = isPausing ? pauseSceneAppearDuration : pauseSceneDisappearDuration;
  const double end = timing::Now() + duration;
  // With a duration of 0 the loop is never entered, so nothing is divided by it.
  while (timing::Now() < end && !m_IsForceResumeExecuted) {
    const auto shareLeft = static_cast<float>((end - timing::Now()) / duration);
    // A quarter of the way into a pause from speed 0.8, the pace is 0.75, the speed 0.6 and the
    // overlay's strength 0.25.
    const float pace = isPausing ? shareLeft : 1 - shareLeft;
    gameSpeed = m_CurrentGameSpeed * pace;
    ShowOverlay(1 - pace);
    InvokeRegisteredEvent();
    co_await EndOfFrame();
  }
}

void GameManager::ShowOverlay(float strength) {
  transparentBackground->color.a = strength * kBackdropOpacity;
  pauseAndCounterText->color.a = strength;
  tapAnyWhereText->color.a = strength;
}

void GameManager::RunOnAt(float speed) {
  gameSpeed = speed;
  ShowOverlay(0);
  transparentBackground->object().SetActive(false);
  InvokeRegisteredEvent();
  m_IsStateInputForPause = true;
}

double GameManager::GetInGameCurrency() const {
  const std::string stored = prefs::GetString(GetFormatedReferenceForStoringCurrency(), "0");
  const std::optional<double> balance = number_text::Parse(stored);
  // The wallet may be shown in every frame, and each text that it cannot read is reported once.
  if (!balance && std::exchange(_reportedWallet, stored) != stored) {
    console::Error("The stored wallet \"{}\" is not a number", stored);
  }
  // Text that is not a number counts as a balance of 0.
  return balance.value_or(0);
}

void GameManager::UpdateInGameCurrency(double amount) {
  prefs::SetString(GetFormatedReferenceForStoringCurrency(),
                   number_text::General(GetInGameCurrency() + amount, Device::Current().culture));
}

void GameManager::UpdateInGameCurrencyAnimated(double amount, float duration,
                                               std::function<void()> onFinished) {
  if (_countUp.IsRunning()) {
    UpdateInGameCurrency(amount);
    return;
  }
  // The amount and the callback must be in place before the routine starts, as it works from these
  // fields.
  _countUpAmount = amount;
  _onCountUpFinished = std::move(onFinished);
  if (IsLive()) {
    _countUp.StartIfIdle(*this, CurrencyAnimationController(duration));
  } else {
    FinishCountUp();
  }
}

void GameManager::ResetInGameCurrency() {
  if (!enableCurrencyForMultiLocation) prefs::SetString(IN_GAME_CURRENCY_REFERENCE, "0");
  prefs::SetInt(IS_FINANCIAL_BOOST_GIVEN, 0);
}

// The two settings give two separate wallets, so switching the flag shows another balance and
// moves no money.
std::string GameManager::GetFormatedReferenceForStoringCurrency() const {
  return std::string(IN_GAME_CURRENCY_REFERENCE) + (enableCurrencyForMultiLocation ? "_" : "");
}

Routine GameManager::CurrencyAnimationController(float duration) {
  for (float remaining = duration; remaining > 0;) {
    co_await Seconds(kTick);
    remaining -= kTick;
    // Whole cents pass through the wallet's 15 digits unharmed, so the shares add up to the exact amount.
    const double restInCents = _countUpAmount * kCentsPerUnit - _countedCents;
    // The share is taken of what is left, not of the whole. With 800 cents left and half the time
    // gone, 400 are credited. In the last step the share is 1, which clears all whole cents.
    const double cents = std::trunc(restInCents * Clamp01(1 - remaining / duration));
    _countedCents += cents;
    UpdateInGameCurrency(cents / kCentsPerUnit);
  }
  FinishCountUp();
}

void GameManager::PayWhatIsOwed() {
  // The routine has to stop first, or it could go on crediting after the rest is paid.
  _countUp.Stop();
  FinishCountUp();
}

void GameManager::FinishCountUp() {
  // Both fields are emptied as they are read, so a second call, on destruction after deactivation
  // for instance, pays nothing. This also settles fractions of a cent: of 2.125 the steps credit
  // 2.12, and 0.005 is left for here.
  const double rest = std::exchange(_countUpAmount, 0) - std::exchange(_countedCents, 0) / kCentsPerUnit;
  if (rest != 0) UpdateInGameCurrency(rest);
  if (const std::function<void()> onFinished = std::exchange(_onCountUpFinished, {})) onFinished();
}

}  // namespace quorin::gameplay
