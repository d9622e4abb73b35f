#pragma once

#include <deque>
#include <memory>

#include "platform/render/drawables/drawable.h"
#include "platform/render/geometry/mesh.h"

/// A ribbon along the way that its object has come. It faces the camera, and narrows and fades with age.
/// Switching it off clears it.
class TrailRenderer final : public Drawable {
 public:
  float lifetime = 0.3f;  ///< Seconds of game time that a stretch stays.
  float width = 0.2f;     ///< Metres, at the object.
  Color color;

  void OnLateFrame() override;
  void OnDisable() override;
  void Draw(DrawList& list) override;

 private:
  struct Point {
    Vec3 position;
    double time;
  };

  std::deque<Point> _points;  ///< The oldest first.
  std::shared_ptr<Mesh> _ribbon = std::make_shared<Mesh>();
};
