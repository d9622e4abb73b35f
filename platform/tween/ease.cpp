#include "platform/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

float Eased(Ease ease, float share) {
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
