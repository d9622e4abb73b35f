#pragma once

#include "platform/scene/component.h"

struct DrawList;

/// The base of every component that shows on screen. While it is live, it is asked for its share of each
/// frame that is drawn. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Component {
 public:
  /// Most frames of a test are never drawn, so nothing but the picture may depend on this call.
  virtual void Draw(DrawList& list) = 0;

  /// Those with a lower value are asked first, so their flat pieces lie beneath.
  virtual int DrawOrder() const { return 0; }

  void OnEnable() override;
  void OnDisable() override;
};
