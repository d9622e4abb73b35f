/*
 * Copies a mesh into one vertex buffer and one index buffer, and draws the parts that may be in
 * view. `Upload` cuts the triangles into stretches with a bounding box each, and `Draw` tests
 * those boxes against the same matrix that places the mesh.
 */
#include "platform/render/gl/gpu_mesh.h"

#include <algorithm>
#include <span>

namespace gl {
namespace {

// A multiple of three, so that no triangle is split between two stretches.
constexpr std::size_t kIndicesPerStretch = 3 * 256;

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Color color;
  Vec2 uv;
};

template <class T>
T ValueOr(const std::vector<T>& values, std::size_t index, T fallback) {
  return index < values.size() ? values[index] : fallback;
}

}  // namespace

void Extent::Include(Vec3 point) {
  // A new box is inside out, so its first point sets both corners.
  low = glm::min(low, point);
  high = glm::max(high, point);
}

bool Extent::MayShow(const Mat4& toClip) const {
  const Mat4 rows = glm::transpose(toClip);
  const Vec4 middle{Middle(), 1};
  const Vec3 half = (high - low) / 2.f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // The sum is the greatest value that the box reaches on this plane; below zero, all of it is
      // outside. With an identity matrix, a box from x = 2 to 4 gives 1 - 3 + 1 = -1 on the right
      // plane. A box near a corner of the view can pass and still be out of sight.
      if (glm::dot(plane, middle) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
    }
  }
  return true;
}

void GpuMesh::Upload(const Mesh& mesh) {
  glBindVertexArray(_inputs);
  UploadVertices(mesh);
  UploadTriangles(mesh);
}

void GpuMesh::Draw(const Mat4& toClip) const {
  glBindVertexArray(_inputs);
  const auto shows = [&](const Stretch& stretch) { return stretch.bounds.MayShow(toClip); };
  auto first = std::ranges::find_if(_stretches, shows);
  while (first != _stretches.end()) {
    // Neighbouring visible stretches are contiguous in the index buffer and share one call. If the
    // third of four is hidden, two calls are made, the second from index 2304.
    const auto end = std::find_if_not(first + 1, _stretches.end(), shows);
    const Stretch& last = *(end - 1);
    glDrawElements(GL_TRIANGLES, last.firstIndex + last.indexCount - first->firstIndex, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first->firstIndex * sizeof(std::uint32_t)));
    first = std::find_if(end, _stretches.end(), shows);
  }
}

void GpuMesh::UploadVertices(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.positions.size());
  _bounds = {};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {mesh.positions[i], ValueOr(mesh.normals, i, kUp), ValueOr(mesh.colors, i, kWhite),
                   ValueOr(mesh.uvs, i, Vec2(0))};
    _bounds.Include(mesh.positions[i]);
  }
  _isSeeThrough = std::ranges::any_of(mesh.colors, IsTranslucent);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
  DescribeInput<Vertex>(0, 3, offsetof(Vertex, position));
  DescribeInput<Vertex>(1, 3, offsetof(Vertex, normal));
  DescribeInput<Vertex>(2, 4, offsetof(Vertex, color));
  DescribeInput<Vertex>(3, 2, offsetof(Vertex, uv));
}

void GpuMesh::UploadTriangles(const Mesh& mesh) {
  std::vector<std::uint32_t> indices;
  indices.reserve(mesh.indices.size());
  _stretches.clear();
  for (std::size_t i = 0; i + 3 <= mesh.indices.size(); i += 3) {
    const auto triangle = std::span(mesh.indices).subspan(i, 3);
    // Skipping comes before a stretch is opened, so none is left without a triangle or a proper
    // box.
    if (std::ranges::max(triangle) >= mesh.positions.size()) continue;
    if (indices.size() % kIndicesPerStretch == 0) _stretches.push_back({.firstIndex = indices.size()});
    _stretches.back().indexCount += 3;
    for (const std::uint32_t index : triangle) {
      indices.push_back(index);
      _stretches.back().bounds.Include(mesh.positions[index]);
    }
  }
  // The vertex array records this binding, so `_inputs` must be bound by now; `Draw` then gets the
  // indices along with it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace gl
