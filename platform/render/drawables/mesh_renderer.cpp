/*
 * Queues the mesh with its object's matrix, or nothing without a mesh.
 */
#include "platform/render/drawables/mesh_renderer.h"

#include "platform/render/draw_list.h"

void MeshRenderer::Draw(DrawList& list) {
  if (mesh) list.meshes.push_back({mesh, transform().Matrix(), color, emission, texture, unlit, castsShadow});
}
