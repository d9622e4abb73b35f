/*
 * Shows a value as a bar and, optionally, as text. `LoadValue` either jumps to the target or lets
 * `BeginFill` set the start, target and time span, which the `Fill` routine turns into a picture
 * frame by frame. One routine serves successive fills, because it reads those fields afresh in
 * every frame. The completion callback of a fill is scheduled separately on the centralizer and
 * does not depend on the routine.
 */
#include "toolkit/widgets/bar_ui.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/engine/device.h"
#include "platform/engine/timing.h"
#include "platform/locale/number_text.h"
#include "platform/math/scalar.h"
#include "toolkit/timing/centralizer.h"

namespace {

/// Seconds by which the callback trails the fill, so that it finds the bar at rest.
constexpr float kCallbackMargin = 0.01f;
constexpr double kLongAgo = -100000;

}  // namespace

void BarUI::LoadValue(float targetValue, float maxValue, bool instant, bool textRounding,
                      std::function<void()> onExpectedToBeDone) {
  // Compares with what is visible, not with the old target: at 30 on the way to 80, a load of 50
  // still fills, while one of 20 drops at once.
  if (instant || targetValue < _valueVisible) {
    _valueTarget = targetValue;
    _valueMax = maxValue;
    ShowTarget(textRounding);
    // A fill left running would draw its own interpolated value over the target in the next frame.
    _runningRoutine.Stop();
    if (onExpectedToBeDone) onExpectedToBeDone();
    return;
  }

  BeginFill(targetValue, maxValue, textRounding);
  if (onExpectedToBeDone) {
    // Has to follow `BeginFill`, which works out `_timeSpan`.
    VEKT::Centralizer::Add_DelayedMonoAct(this, std::move(onExpectedToBeDone), _timeSpan + kCallbackMargin,
                                          false);
  }
  if (!_runningRoutine.IsRunning()) _runningRoutine = StartRoutine(Fill(textRounding));
}

void BarUI::OnFirstFrame() {
  using enum FillDirection;
  if (fillMethod == FillMethod::Horizontal) {
    barImage->fillDirection = fillOrigin == 0 ? Rightwards : Leftwards;
  } else if (fillMethod == FillMethod::Vertical) {
    barImage->fillDirection = fillOrigin == 0 ? Upwards : Downwards;
  } else {
    barImage->fillDirection = Clockwise;
    // Origins 0 to 3 give 180, 90, 0 and 270 degrees, the last wrapped round from -90.
    barImage->fillStartAngle = Repeat(180 - 90.f * fillOrigin, 360);
  }
}

void BarUI::BeginFill(float targetValue, float maxValue, bool textRounding) {
  // Brings a fill under way up to this moment, so that the new one starts where the bar should be
  // now. It needs the old start, target and span, which the lines below overwrite.
  if (_valueVisible < _valueTarget) ShowPresentValue(textRounding);
  _valueInitial = _valueVisible;
  _valueTarget = targetValue;
  _valueMax = maxValue;
  // From 20 to 70 of 100 is 50 percent of the bar, which takes 1 second at 50 percent per second.
  _timeSpan = (targetValue - _valueVisible) / maxValue * 100 / perCentPerSec;
  _startTime = timing::Now();
  // Makes the next `ShowPresentValue` write the text without waiting for the interval.
  _lastTextUpdateTime = kLongAgo;
}

Routine BarUI::Fill(bool textRounding) {
  // A new `BeginFill` moves this end and so prolongs the loop. With a span of 0 the loop is
  // skipped and the target shown directly.
  while (timing::Now() < _startTime + _timeSpan) {
    ShowPresentValue(textRounding);
    co_await NextFrame();
  }
  ShowTarget(textRounding);
}

void BarUI::ShowPresentValue(bool textRounding) {
  const double now = timing::Now();
  _valueVisible = Lerp(_valueInitial, _valueTarget, InverseLerp(0, _timeSpan, now - _startTime));
  // Only the picture is clamped: 120 of 100 is a full bar, yet the text says 120.
  barImage->fillAmount = Clamp01(_valueVisible / _valueMax);
  if (now - _lastTextUpdateTime <= textUpdateInterval) return;
  _lastTextUpdateTime = now;
  UpdateText(textRounding);
}

void BarUI::ShowTarget(bool textRounding) {
  _valueVisible = _valueTarget;
  barImage->fillAmount = Clamp01(_valueVisible / _valueMax);
  UpdateText(textRounding);
}

void BarUI::UpdateText(bool textRounding) {
  const auto asText = [=](float value) {
    return number_text::General(textRounding ? std::nearbyint(value) : value, Device::Current().culture);
  };
  // `barText` may be empty for `NONE` only, as the other styles write to it.
  switch (textStyle) {
    case BarTextStyle::NONE: break;
    case BarTextStyle::NUMBER: barText->text = asText(_valueVisible); break;
    case BarTextStyle::RATIO: barText->text = asText(_valueVisible) + '/' + asText(_valueMax); break;
    default: throw std::invalid_argument("Undefined style");
  }
  if (barText) barText->object().SetActive(textStyle != BarTextStyle::NONE);
}
