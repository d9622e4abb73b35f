#pragma once

#include <limits>
#include <vector>

#include "platform/render/geometry/mesh.h"
#include "platform/render/gl/gl_object.h"

namespace gl {

/// A blend of two opaque colours may fall a rounding error short of opaque, and must not turn into glass.
constexpr bool IsTranslucent(Color color) {
  return color.a < 0.998f;
}

/// The box around some points, along the axes of their own space.
struct Extent {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};

  void Include(Vec3 point);
  Vec3 Middle() const { return (low + high) / 2.f; }

  /// False when the box lies wholly outside the picture that `toClip` makes.
  bool MayShow(const Mat4& toClip) const;
};

/// The graphics card's copy of a `Mesh`.
class GpuMesh {
 public:
  /// Triangles that name a vertex which the mesh lacks are left out.
  void Upload(const Mesh& mesh);

  /// Draws with the program in use, skipping the stretches that `toClip` puts out of sight.
  void Draw(const Mat4& toClip) const;

  const Extent& Bounds() const { return _bounds; }
  bool IsSeeThrough() const { return _isSeeThrough; }

 private:
  /// A run of triangles. Scenery is merged into a few large meshes, most of which is out of view, and the
  /// triangles of one shape follow each other.
  struct Stretch {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    Extent bounds;
  };

  void UploadVertices(const Mesh& mesh);
  void UploadTriangles(const Mesh& mesh);

  VertexArray _inputs;
  Buffer _vertices;
  Buffer _indices;
  std::vector<Stretch> _stretches;
  Extent _bounds;
  bool _isSeeThrough = false;
};

}  // namespace gl
