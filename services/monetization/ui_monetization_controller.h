#pragma once

#include <string>

#include "platform/engine/event.h"
#include "platform/routine/solo_routine.h"
#include "platform/scene/component.h"

class Animator;
class Button;
class Text;

namespace quorin::gameplay::service {

/// One booster: a timed advantage that is offered now and then, and unlocked by watching a rewarded advert.
///
/// Its state is kept in the preferences, so its countdown resumes after a restart. Offers and the countdown
/// happen only while its loop runs.
class UIMonetizationController final : public Component {
 public:
  std::string trackerName;           ///< The booster's name within its preferences keys.
  int durationForMonetization = 60;  ///< Seconds that a granted booster lasts, 1 to 300.
  int randomDelayOnOffer = 5;        ///< Seconds that the pauses between offers are based on, 5 to 60.

  Ref<Animator> panelAnimatorReference;  ///< Takes the triggers "APPEAR" and "DISAPPEAR".
  Ref<SceneObject> panelForOffer;
  Ref<SceneObject> panelForPurchased;
  Ref<Text> remainingTimeText;
  Ref<Button> adButton;

  Event<> OnMonetizationStart;  ///< At the grant, and again whenever a countdown begins.
  Event<> OnMonetizationEnd;

  void StartMonetizationController();
  /// Sends the panel away. An offer or a countdown that is under way still runs to its end.
  void StopMonetizationController();

  bool IsMonetizationActive() const;

  void OnCreate() override;

 private:
  void RequestAdvert();

  Routine RunLoop();
  Routine Offer();
  Routine CountDown();
  void DeductOneSecond();
  void ShowOfferFace(bool isOffer);

  bool m_IsMonetizationControllerRunning = false;
  SoloRoutine _loop;
};

}  // namespace quorin::gameplay::service
