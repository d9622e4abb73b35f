#pragma once

#include <optional>

#include "platform/engine/event.h"
#include "platform/scene/component.h"
#include "toolkit/input/drag.h"

/// Follows the pointer and reports drags, taps and idleness, in pixels.
class DragReporter final : public Component {
 public:
  static constexpr float defHeight = 1800;   ///< The screen height that `defPixCount` is meant for.
  static inline Ref<DragReporter> instance;  ///< The one that started last.

  float defPixCount = 15;        ///< How far the pointer must go before a tap becomes a drag.
  float angleBreak_degrees = 0;  ///< A sharper turn begins a new drag; 0 or less never does.
  float idleTimeLimit = 3;       ///< Seconds without input after which it is idle.

  // Every frame raises either the three drag events, in this order, or `onNoDrag`.
  Event<Vec2> onDrag_Total;
  Event<Vec2> onDrag_Incremental;
  Event<Drag&> onDrag;
  Event<> onNoDrag;

  Event<Vec3> onTap;  ///< Raised with the position of the release.

  static Event<bool>& onIdleFlagChanged();

  bool idleFlag() const { return _idleFlag; }
  /// `defPixCount` on this screen.
  float minimalPixelCount() const { return _minimalPixelCount; }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void TrackIdleness(bool hasInput);
  void ReportDrag(Vec2 pointer);

  float _minimalPixelCount = 0;
  std::optional<Drag> _currentDrag;
  bool _idleFlag = true;
  float _idleTime = 3;
};
