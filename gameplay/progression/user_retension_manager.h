#pragma once

#include <cstdint>
#include <string>

#include "gameplay/progression/skill_tree.h"
#include "platform/scene/component.h"

class Animator;
class Button;
class Image;
class Text;

namespace quorin::gameplay {

/// Rewards the player for coming back. It notes when the game loses focus or quits, and after a long enough
/// absence it offers an amount, which the `CoinReward` pays out.
class UserRetensionManager final : public Component {
 public:
  /// The last one created.
  static inline Ref<UserRetensionManager> Instance;

  /// The amount follows from the upgrade costs of its rows 0 and 1, and the level of its row 3.
  Ref<SkillTree> playerSkillTree;
  int maximumDelayCounter = 1;  ///< The minutes that count as a full absence.
  float rewardThreshold = 0;    ///< The share of that from which a reward is offered.

  Ref<SceneObject> holderReference;            ///< The panel's root.
  Ref<Animator> offlineRewardAnimator;         ///< With the triggers "APPEAR" and "DISAPPEAR".
  Ref<Animator> animatorForClaimRewardWithAd;  ///< With the triggers "ACTIVE" and "DEACTIVE".
  Ref<Text> awardAmountText;
  Ref<Button> claimRewardButton;
  Ref<Button> claimRewardWithAdButton;  ///< Pays double. It shows no advert itself.

  // Parts of the panel that are left to the game.
  Ref<Image> backgroundImageReference;
  Ref<SceneObject> adButtonBlocker;

  // The preferences keys: three flags, and the parts of the moment of leaving.

  const std::string IS_USER_IN_GAME = "IS_USER_IN_GAME";
  const std::string IS_USER_ALLOWED_TO_BE_REWARDED = "IS_USER_ALLOWED_TO_BE_REWARDED";
  const std::string IS_USER_AWARDED_FOR_RETURN = "IS_USER_AWARDED_FOR_RETURN";
  const std::string YEAR_REFERENCE_ON_APPLICATION_PAUSE = "YEAR_REFERENCE_ON_APPLICATION_PAUSE";
  const std::string MONTH_REFERENCE_ON_APPLICATION_PAUSE = "MONTH_REFERENCE_ON_APPLICATION_PAUSE";
  const std::string DAY_REFERENCE_ON_APPLICATION_PAUSE = "DAY_REFERENCE_ON_APPLICATION_PAUSE";
  const std::string HOUR_REFERENCE_ON_APPLICATION_PAUSE = "HOUR_REFERENCE_ON_APPLICATION_PAUSE";
  const std::string MINIUTE_REFERENCE_ON_APPLICATION_PAUSE = "MINIUTE_REFERENCE_ON_APPLICATION_PAUSE";

  void OnApplicationLostFocus();
  void OnApplicationRetainFocus();

  /// Shows the panel if a reward is due.
  void ShowPanelForAwardUserForRetain();
  /// The absence as a share of a full one: 1 at most, and negative when the clock has been set back.
  float CalculateAbscenceInMinute() const;
  /// Pays through the `CoinReward`, and then forgets the absence. Without one, it logs an error and the
  /// absence stays on offer.
  void GiveAward(std::int64_t rewardAmount, int currentLevel);

  // Three stored flags. While the first is set, regained focus shows nothing; a reward needs the other two.

  bool IsUserInGame() const;
  void SetUserStateAsInGame() const;
  void SetUserAsOutGame() const;

  bool IsUserAllowedToBeRewarded() const;
  void SetUserAllowedToBeRewardedAsFocusRegain() const;
  void SetUserPreventToBeRewardedAsFocusLost() const;

  bool IsUserBeAwrdedForReturn() const;
  void SetUserToBeAwrdedForReturn() const;
  void ResetUserToBeAwrdedForReturn() const;

  void OnCreate() override;
  void OnFocus(bool hasFocus) override;
  void OnQuit() override { OnApplicationLostFocus(); }

 private:
  Routine RunPanel(float absence);
  std::int64_t RollReward(float absence) const;
  void Offer(std::int64_t reward);
  void WireClaim(Button& button, const char* name, std::int64_t amount);

  bool m_IsAwardPicked = false;
  bool m_IsShowingAwardPanel = false;
};

}  // namespace quorin::gameplay
