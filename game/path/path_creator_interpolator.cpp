/*
 * Turns an object's position into its share of a path's length: nearest the point 3 m along a 12 m
 * path, it raises 0.25.
 */
#include "game/path/path_creator_interpolator.h"

#include "platform/math/scalar.h"

namespace ostaryn::toolset {

void PathCreatorInterpolator::OnFrame() {
  if (!_pathFollowingObject || !_pathCreatorReference) return;
  // Without listeners the search for the nearest point is spared.
  if (!OnPassingInterpolatedValueByPositionOnPath.HasListeners()) return;

  const Path& path = *_pathCreatorReference;
  const float distance = path.ClosestDistance(_pathFollowingObject->Position());
  OnPassingInterpolatedValueByPositionOnPath.Raise(InverseLerp(0, path.Length(), distance));
}

}  // namespace ostaryn::toolset
