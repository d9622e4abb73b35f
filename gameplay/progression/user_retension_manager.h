#pragma once

#include <cstdint>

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

  void OnApplicationLostFocus();
  void OnApplicationRetainFocus();

  /// Shows the panel if a reward is due.
  void ShowPanelForAwardUserForRetain();
  /// The absence as a share of a full one: 1 at most, and negative when the clock has been set back.
  float CalculateAbscenceInMinute() const;
  /// Pays through the `CoinReward`, and forgets the absence.
  void GiveAward(std::int64_t rewardAmount, int currentLevel);

  // Three stored flags. While the first is set, regained focus shows nothing; a reward needs the other two.

  static bool IsUserInGame();
  static void SetUserStateAsInGame();
  static void SetUserAsOutGame();

  static bool IsUserAllowedToBeRewarded();
  static void SetUserAllowedToBeRewardedAsFocusRegain();
  static void SetUserPreventToBeRewardedAsFocusLost();

  static bool IsUserBeAwrdedForReturn();
  static void SetUserToBeAwrdedForReturn();
  static void ResetUserToBeAwrdedForReturn();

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
