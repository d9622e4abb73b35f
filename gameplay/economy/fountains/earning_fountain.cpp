/*
 * Moves flights from launch to arrival in one routine, which a derived class paces through
 * `NextStep` and drives through `Step`. That `Step` calls `AdvanceFlights`, which takes each
 * finished flight off the list and hands it to `Arrive`. The routine lasts as long as a level runs
 * or something is in flight, and a launch or a new level starts it again.
 */
#include "gameplay/economy/fountains/earning_fountain.h"

#include <utility>

#include "gameplay/economy/game_manager.h"
#include "platform/math/scalar.h"
#include "services/monetization/global_monetization_state_controller.h"

namespace quorin::gameplay {
namespace {

/// An object has arrived when it is this many seconds of first-leg flight from its goal.
constexpr float kArrivalSeconds = 0.025f;

}  // namespace

bool EarningFountain::BeginLevel(double baseAmount) {
  _baseAmount = baseAmount;
  _run.StartIfIdle(*this, Run());
  if (std::exchange(_isLevelRunning, true)) return false;

  _earnedOnThisLevel = 0;
  // Flights left from an earlier level still arrive and pay, but do not count towards the new
  // total.
  for (Flight& flight : m_ListOfCoinInfo) flight.isOfThisLevel = false;
  return true;
}

double EarningFountain::AmountFor(double multiplier) const {
  const auto& boosters = globalMonetizationStateControllerReference;
  return multiplier * _baseAmount * (boosters && boosters->IsCoinEarnBoostEnabled() ? 2 : 1);
}

EarningFountain::Flight& EarningFountain::Launch(Transform& display, Vec3 spawn, Vec3 displacement) {
  display.SetPosition(spawn);
  display.SetLocalScale(0);
  _run.StartIfIdle(*this, Run());
  m_ListOfCoinInfo.push_back({.display = display,
                              .initialPositionOfDisplacement = spawn + displacement,
                              .initialDistanceFromDisplacement = glm::length(displacement),
                              .initialDistanceFromDisplacementToTarget = glm::length(animationPosition)});
  // The reference points into a vector, so it holds only until the next launch or arrival.
  return m_ListOfCoinInfo.back();
}

void EarningFountain::AdvanceFlights(float speed, float seconds) {
  for (std::size_t index = 0; index < m_ListOfCoinInfo.size();) {
    if (Advance(m_ListOfCoinInfo[index], speed, seconds)) {
      // The flight is copied and removed before `Arrive`, so nothing done there can find it in the
      // list and pay it again. The index stays, as the next flight has moved into its place.
      const Flight arrived = m_ListOfCoinInfo[index];
      m_ListOfCoinInfo.erase(m_ListOfCoinInfo.begin() + index);
      Arrive(arrived);
    } else {
      ++index;
    }
  }
}

Vec3 EarningFountain::EndPoint(const Flight& flight) const {
  return flight.initialPositionOfDisplacement + animationPosition;
}

void EarningFountain::PayWhatIsOwed() {
  for (Flight& flight : m_ListOfCoinInfo) {
    if (flight.amountOwed == 0) continue;
    if (flight.isOfThisLevel) _earnedOnThisLevel += flight.amountOwed;
    // The flight stays in the list without its debt, so a later arrival does not pay it twice.
    GameManager::Instance->UpdateInGameCurrency(std::exchange(flight.amountOwed, 0));
  }
}

Routine EarningFountain::Run() {
  // The test comes last because the routine is started before the level flag is set or the flight
  // is listed.
  do {
    co_await NextStep();
    Step();
  } while (_isLevelRunning || !m_ListOfCoinInfo.empty());
}

bool EarningFountain::Advance(Flight& flight, float speed, float seconds) {
  if (!flight.display) return true;
  const bool isOnLastLeg = flight.isInitialDisplacementComplete;
  const Vec3 goal = isOnLastLeg ? EndPoint(flight) : flight.initialPositionOfDisplacement;
  const Vec3 position =
      MoveTowards(flight.display->Position(), goal, seconds * speed * (isOnLastLeg ? 2 : 1));
  const float distanceLeft = glm::distance(position, goal);

  // At a speed of 10, an object within 0.25 units of its goal has arrived, on either leg. Short of
  // that, 1 unit left of a leg of 4 gives a progress of 0.75.
  if (distanceLeft > speed * kArrivalSeconds) {
    const float length =
        isOnLastLeg ? flight.initialDistanceFromDisplacementToTarget : flight.initialDistanceFromDisplacement;
    flight.display->SetPosition(position);
    Pose(flight, InverseLerp(length, 0, distanceLeft));
    return false;
  }

  flight.display->SetPosition(goal);
  if (isOnLastLeg) return true;
  // The flag is still unset here, so `Pose` sees the end of the first leg. The scale of 1 then
  // replaces what a curve gave, and the last leg starts from full size.
  Pose(flight, 1);
  flight.display->SetLocalScale(1);
  flight.isInitialDisplacementComplete = true;
  return false;
}

}  // namespace quorin::gameplay
