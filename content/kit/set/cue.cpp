#include "content/kit/set/cue.h"

#include <cmath>

#include "platform/engine/timing.h"
#include "platform/math/scalar.h"

namespace kit {

void Cue::Check(Vec3 from, Vec3 to) {
  const Vec3 before = transform().ToLocal(from);
  const Vec3 after = transform().ToLocal(to);
  if (_isPassed || !IsEnabled() || !(before.z < 0 && after.z >= 0)) return;
  // The carrier moves evenly within a frame, so the share of its move beyond the gate is the share of the
  // frame's time since it crossed.
  const float sinceCrossing = after.z / (after.z - before.z);
  const Vec3 crossing = Lerp(after, before, sinceCrossing);
  if (std::abs(crossing.x) > kHalfSize || std::abs(crossing.y) > kHalfSize) return;
  _isPassed = true;
  const timing::LateBy late(sinceCrossing * timing::Delta());
  reached.Raise();
}

void CueProbe::OnLateFrame() {
  const Vec3 position = transform().Position();
  if (_last) {
    // By index, for a cue's listeners may place further cues.
    for (std::size_t index = 0; index < cues.size(); ++index) {
      if (const Ref<Cue> cue = cues[index]) cue->Check(*_last, position);
    }
  }
  _last = position;
}

}  // namespace kit
