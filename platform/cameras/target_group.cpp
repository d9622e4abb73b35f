/*
 * Moves the object to the average position of its remaining members; without any, it stays put.
 */
#include "platform/cameras/target_group.h"

void TargetGroup::OnLateFrame() {
  Vec3 sum = kZero;
  float count = 0;
  for (const Ref<Transform>& member : members) {
    if (!member) continue;
    sum += member->Position();
    ++count;
  }
  if (count > 0) transform().SetPosition(sum / count);
}
