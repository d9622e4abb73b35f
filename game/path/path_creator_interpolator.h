#pragma once

#include "platform/engine/event.h"
#include "platform/path/path.h"

namespace ostaryn::toolset {

/// Tells its subscribers in every frame how far along a path an object is.
class PathCreatorInterpolator final : public Component {
 public:
  /// Given the share of the path's length up to its point nearest the object: 0 at the start, 1 at the end.
  Event<float> OnPassingInterpolatedValueByPositionOnPath;
  Ref<Transform> _pathFollowingObject;
  Ref<Path> _pathCreatorReference;

  void OnFrame() override;
};

}  // namespace ostaryn::toolset
