#pragma once

#include "platform/assets/asset.h"

/// Switches for authoring tools. In a running game the three that can be asked for are always off.
class QuickSettings final : public Asset {
 public:
  bool _decorationSharedMaterial = false;
  bool _paintModeEnabled = false;
  bool enableSampleInMain = false;
  bool showEjectLog = false;
  bool drawDebugRays = false;

  bool editorPaintMode() const { return false; }
  bool decorationSharedMaterial() const { return false; }
  bool enableSampleInMainView() const { return false; }
};
