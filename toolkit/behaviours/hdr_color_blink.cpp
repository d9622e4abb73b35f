/*
 * Derives one glow from the clock for all listed meshes.
 */
#include "toolkit/behaviours/hdr_color_blink.h"

#include <cmath>

#include "platform/engine/timing.h"
#include "platform/math/scalar.h"

void HDRColorBlink::OnFrame() {
  const float phase = period > 0 ? std::fmod(timing::Now(), period) / period : 0;
  // Phase 0.25 gives a share of 0.5, phase 0.5 gives 1.
  const Color glow = Lerp(highColor, lowColor, 1 - std::abs(1 - 2 * phase));
  for (const Ref<MeshRenderer>& renderer : renderers) renderer->emission = glow;
}
