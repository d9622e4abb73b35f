/*
 * Shows each earning as a pooled text label that the base class flies in two legs. The amount
 * joins the level's total at once, but no flight here carries a debt, so neither an arrival nor
 * `PayWhatIsOwed` credits the wallet.
 */
#include "gameplay/economy/fountains/point_earning_controller.h"

#include "core/math/math_function.h"
#include "gameplay/time/tick.h"
#include "platform/engine/timing.h"
#include "platform/render/drawables/text_mesh.h"
#include "platform/ui/text.h"

namespace quorin::gameplay {
namespace {

/// False when `display` has no label of that kind.
template <class Label>
bool Write(const SceneObject& display, double amount, Color color) {
  const Ref<Label> label = display.Get<Label>();
  if (!label) return false;
  label->text = core::MathFunction::GetCurrencyInFormatInNonDecimal(amount) + "$";
  // `kClear` stands for no color given, and leaves the label its own.
  if (color != kClear) label->color = color;
  return true;
}

}  // namespace

void PointEarningController::AddPointToUser(Vec3 spawn, Vec3 displacement, double multiplier,
                                            Color textColor) {
  const double amount = AmountFor(multiplier);
  _earnedOnThisLevel += amount;

  SceneObject& display = *pointContainer->Pop();
  if (!Write<Text>(display, amount, textColor)) Write<TextMesh>(display, amount, textColor);
  display.transform().SetParent(transformRefereneOfWorldSpaceCanvas);
  // The label faces along the line from the camera to the spawn point, and is not turned again in
  // flight.
  display.transform().SetRotation(LookRotation(spawn - transformReferenceOfCamera->Position()));
  Launch(display.transform(), spawn, displacement);
}

Wait PointEarningController::NextStep() const {
  return Seconds(kTick);
}

void PointEarningController::Step() {
  AdvanceFlights(pointMovementSpeed, timing::Delta());
}

void PointEarningController::Pose(const Flight& flight, float progress) {
  // The label grows on the first leg and shrinks away on the last: at progress 0.25 its scale is
  // 0.25, then 0.75.
  flight.display->SetLocalScale(flight.isInitialDisplacementComplete ? 1 - progress : progress);
}

void PointEarningController::Arrive(const Flight& flight) {
  if (flight.display) pointContainer->PushPreloadedPrefab(flight.display->object());
}

}  // namespace quorin::gameplay
