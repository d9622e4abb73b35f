/*
 * Turns a share of a tween's time into progress along its curve, using GLM's easing functions.
 * `Eased` gives the value at one moment; `MeanEased` samples it across a span and so inherits its
 * clamping at both ends. Neither keeps any state.
 */
#include "platform/tween/ease.h"

#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

float Eased(Ease ease, float share) {
  // Written as a negation so that a NaN share gives 0 as well.
  if (!(share > 0)) return 0;
  if (share >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return share;
    case Ease::InSine: return glm::sineEaseIn(share);
    case Ease::OutSine: return glm::sineEaseOut(share);
    case Ease::InOutSine: return glm::sineEaseInOut(share);
    case Ease::InQuad: return glm::quadraticEaseIn(share);
    case Ease::OutQuad: return glm::quadraticEaseOut(share);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(share);
    case Ease::InCubic: return glm::cubicEaseIn(share);
    case Ease::OutCubic: return glm::cubicEaseOut(share);
    case Ease::InQuart: return glm::quarticEaseIn(share);
    case Ease::OutQuart: return glm::quarticEaseOut(share);
    case Ease::InQuint: return glm::quinticEaseIn(share);
    case Ease::OutQuint: return glm::quinticEaseOut(share);
    case Ease::InCirc: return glm::circularEaseIn(share);
    case Ease::OutCirc: return glm::circularEaseOut(share);
    case Ease::InBack: return glm::backEaseIn(share);
    case Ease::OutBack: return glm::backEaseOut(share);
    case Ease::InBounce: return glm::bounceEaseIn(share);
    case Ease::OutBounce: return glm::bounceEaseOut(share);
    case Ease::OutElastic: return glm::elasticEaseOut(share);
  }
  return share;
}

float MeanEased(Ease ease, double from, double to) {
  // Simpson's rule over a few strips is exact for the polynomial eases and close for the rest.
  constexpr int kStrips = 8;
  constexpr double kNarrowest = 1e-9;
  const double width = to - from;
  // A tween that is held still has both ends at one share, where the mean is simply the value.
  if (std::abs(width) < kNarrowest) return Eased(ease, static_cast<float>(to));
  double sum = 0;
  for (int strip = 0; strip <= kStrips; ++strip) {
    // The weights run 1, 4, 2, 4, 2, 4, 2, 4, 1 and add up to 24, the 3 * kStrips divided by
    // below, so a constant curve keeps its value.
    const int weight = strip == 0 || strip == kStrips ? 1 : strip % 2 ? 4 : 2;
    sum += weight * Eased(ease, static_cast<float>(from + width * strip / kStrips));
  }
  return static_cast<float>(sum / (3 * kStrips));
}
