#pragma once

#include "platform/scene/component.h"
#include "platform/ui/text.h"

/// Shows the frame rate, and its lowest value of the last second, in the text on its object.
class FPSReporter final : public Component {
 public:
  bool clearFPSlock = false;  ///< Lifts the cap on the frame rate.

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<Text> _fpsText;
  int _fpsDisp = 0;
  int _lowest = 0;

  // Seconds of game time.
  double _lastFrameTime = 0;
  double _lowestFrameOccurTime = 0;
  double _lastDispTime = 0;
};
