#pragma once

#include <optional>

#include "platform/render/gl/renderer.h"

namespace gl {

/// The engine's one renderer, as `EngineState`: the window's, or else made by the first capture.
using SharedRenderer = std::optional<Renderer>;

}  // namespace gl
