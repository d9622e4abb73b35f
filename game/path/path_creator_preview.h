#pragma once

#include "platform/math/color.h"
#include "platform/path/path.h"

namespace ostaryn::toolset {

/// Marks a place on a path, for a level script to compare with a `PathCreatorInterpolator`'s progress.
class PathCreatorPreview final : public Component {
 public:
  float PathValueOnPreview() const { return _pathValue; }

  Ref<Path> _pathCreatorReference;

  // How an editing tool would show the marker; the game never draws it.
  bool _alwaysShowPreview = false;
  float _previewSize = 0.5f;
  Color _previewColor{0, 0, 1, 1};

  float _pathValue = 0;  ///< A share of the path's length, from 0 to 0.99.
};

}  // namespace ostaryn::toolset
