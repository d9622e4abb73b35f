/*
 * Collects what the scene wants drawn into a `DrawList`, and turns that list into a texture or a
 * PNG. `SavePng` builds on `Capture`, which builds on `Describe`.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "platform/engine/device.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/gl/shared_renderer.h"
#include "platform/scene/roster.h"

namespace screen {

DrawList Describe() {
  const Ref<Camera> camera = Camera::Main();
  DrawList list{.view = camera ? camera->CurrentView() : View{.screenSize = Device::Current().screenSize}};

  std::vector<Drawable*> drawables;
  Roster<Drawable>::ForEach([&](Drawable& drawable) { drawables.push_back(&drawable); });
  // Drawables of equal order keep their order in the roster.
  std::ranges::stable_sort(drawables, {}, &Drawable::DrawOrder);
  list.meshes.reserve(drawables.size());
  // Each drawable is guarded by itself, so one that throws does not keep the rest from being
  // drawn.
  for (Drawable* drawable : drawables) console::Guarded([&] { drawable->Draw(list); });

  if (!camera) {
    list.meshes.clear();
    std::erase_if(list.flats, [](const FlatDraw& flat) { return flat.space != FlatSpace::Screen; });
  }
  return list;
}

Texture Capture() {
  gl::SharedRenderer& renderer = EngineState<gl::SharedRenderer>();
  // A renderer that already exists is reused, with its cached copies.
  if (!renderer) renderer.emplace();
  return renderer->Capture(Describe());
}

bool SavePng(const std::string& path) {
  return Capture().SavePng(path);
}

}  // namespace screen
