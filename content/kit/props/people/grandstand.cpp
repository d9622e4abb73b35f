/*
 * Puts an awning, a front barrier and a back wall around a block of bleachers, and builds the
 * floodlight mast that can go with it. Both are plain meshes for the caller to place.
 */
#include "content/kit/props/people/grandstand.h"

#include "content/kit/palette.h"
#include "content/kit/props/people/bleachers.h"

namespace kit::props {

MeshBuilder Grandstand(Color awning) {
  MeshBuilder stand;
  // Bleachers face +z, so a quarter turn makes them face +x. Ten seats of 1.2 m give the 12 m that
  // the awning and walls span.
  stand.Add(Bleachers(4, 10, Rgb(0xdfe6f0)), {.turn = {0, 90, 0}});
  for (int stripe = 0; stripe < 8; ++stripe) {
    const float z = stripe * 1.5f - 5.25f;
    stand
        .Box({.at = {-2, 5.2f, z},
              .size = {4.6f, 0.12f, 1.5f},
              .turn = {0, 0, -10},
              .color = stripe % 2 ? kWhite : awning})
        .Box({.at = {0.6f, 0.45f, z},
              .size = {0.1f, 0.9f, 1.4f},
              .color = stripe % 2 ? palette::kGold : palette::kBlue});
  }
  return stand.Box({.at = {-4, 2.8f, 0}, .size = {0.2f, 5.6f, 12}, .color = palette::kBlue});
}

MeshBuilder Floodlight() {
  MeshBuilder mast;
  mast.Rod({.to = kUp * 9.f, .radius = 0.15f, .color = palette::kSteel, .segments = 5})
      .Box({.at = kUp * 9.4f, .size = {2.6f, 1.7f, 0.3f}, .color = palette::kCharcoal});
  // Three columns by two rows make the six lamps. They lie at z = 0.17, just before the housing's
  // front at 0.15.
  for (const float x : {-0.8f, 0.f, 0.8f}) {
    for (const float y : {9.f, 9.8f}) {
      mast.Disc({.at = {x, y, 0.17f},
                 .radius = 0.32f,
                 .turn = {90, 0, 0},
                 .color = palette::kLamplight.Shaded(1.4f),
                 .segments = 8});
    }
  }
  return mast;
}

}  // namespace kit::props
