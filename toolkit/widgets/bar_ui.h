#pragma once

#include <functional>

#include "platform/routine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// A progress bar that fills at a steady rate and drops at once, with an optional number on it.
class BarUI final : public Component {
 public:
  enum class BarTextStyle {
    NONE,
    NUMBER,  ///< "42"
    RATIO,   ///< "42/100"
  };
  enum class FillMethod { Horizontal, Vertical, Radial };

  float perCentPerSec = 100;        ///< How much of the bar fills in a second; above 0.
  float textUpdateInterval = 0.1f;  ///< The least number of seconds between two texts of one fill.
  BarTextStyle textStyle = BarTextStyle::NONE;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Where the fill starts: left or right; bottom or top; or, when radial, bottom, right, top or left.
  int fillOrigin = 0;
  Ref<Image> barImage;
  Ref<Text> barText;

  /// Moves the bar to `targetValue` of `maxValue`, which must be above 0, from wherever it is now.
  ///
  /// `onExpectedToBeDone` runs when this fill would end, even if a later one has replaced it. A fill that is
  /// under way keeps its own `textRounding`.
  void LoadValue(float targetValue, float maxValue, bool instant, bool textRounding,
                 std::function<void()> onExpectedToBeDone = {});

  void OnFirstFrame() override;

 private:
  void BeginFill(float targetValue, float maxValue, bool textRounding);
  Routine Fill(bool textRounding);
  void ShowPresentValue(bool textRounding);
  void ShowTarget(bool textRounding);
  void UpdateText(bool textRounding);

  RoutineHandle _runningRoutine;
  float _valueInitial = 0;
  float _valueVisible = 0;
  float _valueTarget = 0;
  float _valueMax = 0;

  // Seconds of game time.
  float _timeSpan = 0;
  double _startTime = 0;
  double _lastTextUpdateTime = 0;
};
