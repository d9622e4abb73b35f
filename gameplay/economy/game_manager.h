#pragma once

#include <functional>
#include <optional>
#include <string>

#include "gameplay/economy/payer.h"
#include "platform/engine/unique_event.h"
#include "platform/routine/solo_routine.h"

class Image;
class Text;

namespace quorin::gameplay {

/// The game speed, the pause overlay and the wallet. The first manager outlives its scene.
///
/// The game speed is a multiplier that gameplay code reads; it leaves the engine's time scale alone.
class GameManager final : public Payer {
 public:
  enum class UserRequisitionForPauseAndResume { userRequestForPause, userRequestForResume };

  static constexpr const char* IN_GAME_CURRENCY_REFERENCE = "IN_GAME_CURRENCY_REFERENCE";
  static constexpr const char* IS_FINANCIAL_BOOST_GIVEN = "IS_FINANCIAL_BOOST_GIVEN";

  static inline Ref<GameManager> Instance;

  bool initialFinanceBoost = false;  ///< Sets the wallet to `initialBoostAmount` on the first start.
  int initialBoostAmount = 0;
  bool enableCurrencyForMultiLocation = false;  ///< Keeps the wallet under a key of its own.
  Ref<Text> coinText;                           ///< Optional; shows the wallet.

  bool isPauseFeatureEnabled = false;  ///< Pausing needs the backdrop and both texts.
  Ref<Image> transparentBackground;    ///< Its object starts inactive.
  Ref<Text> pauseAndCounterText;
  Ref<Text> tapAnyWhereText;
  float pauseSceneAppearDuration = 0;  ///< Seconds of game time.
  float pauseSceneDisappearDuration = 0;

  float gameSpeed = 1;

  // Speed

  float GetGameSpeed() const { return gameSpeed; }
  /// Limited to 1. The listeners are not told.
  void SetGameSpeed(float newGameSpeed);
  bool IsGamePaused() const { return gameSpeed == 0; }
  /// Turns a speed of 0 into 1.
  void PreProcess();

  /// Has `method` called whenever a pause changes the speed, once however often it is registered.
  template <class Owner, class Method>
  void RegisterEventOnChangingGameSpeec(Owner owner, Method method) {
    m_OnSpeedChangeEvent.Add(owner, method);
  }
  void InvokeRegisteredEvent() const { m_OnSpeedChangeEvent.Raise(); }

  // Pause

  /// Must come before the first pause.
  void EnableGamePauseFeature();
  void DisableGamePauseFeature();
  bool IsGamePauseFeatureEnabled() const { return m_IsGamePausedFeaturedAllowed; }

  /// After a quarter of a second, in which `ResumeGame` can take it back, the speed fades to 0.
  void PauseGame();
  /// Fades back to the speed before the pause. It is refused during a fade.
  void ResumeGame();
  /// Makes the running fade, or else the next one, end at once with a speed of 1.
  void ForceResume() { m_IsForceResumeExecuted = true; }
  /// Seconds from the last pause request to the last frame at speed 0.
  float GetPauseDuration() const { return m_PauseDuration; }

  // Wallet

  double GetInGameCurrency() const;
  void UpdateInGameCurrency(double amount);
  /// The balance may go below 0.
  void DeductInGameCurrency(double amount) { UpdateInGameCurrency(-amount); }
  /// Counts up over `duration` seconds, and then calls `onFinished`; a count-up cut short, or one that cannot
  /// run while the manager is not live, pays at once and calls back all the same. While another count-up
  /// runs, it credits at once and never calls back.
  void UpdateInGameCurrencyAnimated(double amount, float duration = 1, std::function<void()> onFinished = {});
  /// Makes the starting grant due again, and empties the wallet unless it is the multi-location one.
  void ResetInGameCurrency();
  /// The wallet's preferences key.
  std::string GetFormatedReferenceForStoringCurrency() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine ControllerForPauseAndResumeGame(bool isPausing);
  Routine Fade(bool isPausing);
  void ShowOverlay(float strength);
  void RunOnAt(float speed);

  Routine CurrencyAnimationController(float duration);
  void PayWhatIsOwed() override;
  /// Credits what the count-up has not, and calls it back.
  void FinishCountUp();

  UniqueEvent<> m_OnSpeedChangeEvent;
  float m_CurrentGameSpeed = 1;                                       ///< What a resume comes back to.
  UserRequisitionForPauseAndResume m_UserRequestForPauseAndResume{};  ///< The last one, even if refused.
  bool m_IsGamePausedFeaturedAllowed = false;
  bool m_IsForceResumeExecuted = false;
  bool m_IsStateInputForPause = false;  ///< The next request that is accepted is a pause.
  double m_PauseStartingTime = 0;
  float m_PauseDuration = 0;
  SoloRoutine _fade;

  SoloRoutine _countUp;
  double _countUpAmount = 0;
  double _countedCents = 0;
  std::function<void()> _onCountUpFinished;

  mutable std::optional<std::string> _reportedWallet;  ///< The last unreadable text stored as the wallet.
};

}  // namespace quorin::gameplay
