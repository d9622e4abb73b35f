#pragma once

#include "game/path/path_creator_interpolator.h"
#include "game/path/path_creator_preview.h"

/// For the level scripts that time their scenery by progress along a path. Each adds to the path's object.
namespace kit {

/// Marks the place that is `distance` metres from the path's start.
inline Ref<ostaryn::toolset::PathCreatorPreview> MarkPlace(Ref<Path> path, float distance) {
  const auto marker = path->object().Add<ostaryn::toolset::PathCreatorPreview>();
  marker->_pathCreatorReference = path;
  marker->_pathValue = distance / path->Length();
  return marker;
}

/// Reports how far along the path `follower` is.
inline Ref<ostaryn::toolset::PathCreatorInterpolator> TrackProgress(Ref<Path> path, Ref<Transform> follower) {
  const auto tracker = path->object().Add<ostaryn::toolset::PathCreatorInterpolator>();
  tracker->_pathCreatorReference = path;
  tracker->_pathFollowingObject = follower;
  return tracker;
}

}  // namespace kit
