#pragma once

#include <vector>

#include "gameplay/economy/payer.h"
#include "platform/routine/solo_routine.h"

namespace quorin::gameplay {

namespace service {
class GlobalMonetizationStateController;
}

/// The base of the components that make a level's earnings visible. Each earning flies a pooled object in two
/// legs: out to a displaced point, and from there at twice the speed to an end point.
class EarningFountain : public Payer {
 public:
  Vec3 animationPosition = kZero;  ///< From the displaced point to the end point.
  /// Optional; while its earning booster is active, every amount is doubled.
  Ref<service::GlobalMonetizationStateController> globalMonetizationStateControllerReference;

  /// Ends the level. Whatever is in flight still arrives.
  virtual void PostProcess() { _isLevelRunning = false; }

 protected:
  struct Flight {
    Ref<Transform> display;
    Vec3 initialPositionOfDisplacement;
    float initialDistanceFromDisplacement;
    float initialDistanceFromDisplacementToTarget;
    bool isInitialDisplacementComplete = false;
    double amountOwed = 0;  ///< Due to the wallet on arrival.
    bool isOfThisLevel = true;
  };

  /// Sets the base amount. True when this has begun a new level, as none was running.
  bool BeginLevel(double baseAmount);
  bool IsLevelRunning() const { return _isLevelRunning; }
  double AmountFor(double multiplier) const;

  /// Puts `display` at `spawn` at scale 0, and gives its flight for the caller to amend.
  Flight& Launch(Transform& display, Vec3 spawn, Vec3 displacement);
  /// Moves everything in flight on by `seconds`; `speed` is that of the first leg.
  void AdvanceFlights(float speed, float seconds);

  virtual Vec3 EndPoint(const Flight& flight) const;
  void PayWhatIsOwed() override;

  double _earnedOnThisLevel = 0;

 private:
  virtual Wait NextStep() const = 0;
  virtual void Step() = 0;
  /// Scales and turns an object that is `progress`, 0 to 1, along its present leg.
  virtual void Pose(const Flight& flight, float progress) = 0;
  /// Its object may have been destroyed on the way.
  virtual void Arrive(const Flight& flight) = 0;

  Routine Run();
  /// True when the flight is over.
  bool Advance(Flight& flight, float speed, float seconds);

  std::vector<Flight> m_ListOfCoinInfo;
  double _baseAmount = 0;
  bool _isLevelRunning = false;
  SoloRoutine _run;
};

}  // namespace quorin::gameplay
