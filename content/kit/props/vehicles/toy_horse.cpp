#include "content/kit/props/vehicles/toy_horse.h"

#include "content/kit/palette.h"

namespace kit::props {

MeshBuilder ToyHorse(Color drape) {
  const Color paint = Rgb(0xfff1dc);
  const Color mane = Rgb(0x6b4226);
  const Color wheel = palette::kGold;
  MeshBuilder horse;
  for (const float z : {-0.5f, 0.5f}) {
    horse
        .Rod({.from = {0.22f, 0.2f, z * 1.1f},
              .to = {0.15f, 0.7f, z * 0.9f},
              .radius = 0.08f,
              .color = paint,
              .segments = 6})
        .Cylinder({.at = {0.38f, 0.17f, z},
                   .radius = 0.17f,
                   .height = 0.1f,
                   .turn = {0, 0, 90},
                   .color = wheel,
                   .segments = 10});
  }
  return horse.Sphere({.at = {0.13f, 1.47f, 0.97f}, .radius = 0.04f, .color = palette::kInk, .segments = 6})
      .Cone({.at = {0.09f, 1.65f, 0.82f}, .radius = 0.06f, .height = 0.2f, .color = paint, .segments = 5})
      .MirrorX()
      .Box({.at = {0, 0.2f, 0}, .size = {0.66f, 0.08f, 1.5f}, .color = palette::kWood})
      .Limb({.from = {0, 0.76f, -0.45f},
             .to = {0, 0.76f, 0.45f},
             .radius = 0.26f,
             .color = paint,
             .segments = 10})
      .Limb({.from = {0, 0.85f, 0.55f},
             .to = {0, 1.38f, 0.85f},
             .radius = 0.18f,
             .endRadius = 0.14f,
             .color = paint,
             .segments = 8})
      .Limb({.from = {0, 1.42f, 0.87f},
             .to = {0, 1.27f, 1.22f},
             .radius = 0.16f,
             .endRadius = 0.12f,
             .color = paint,
             .segments = 8})
      .Limb(
          {.from = {0, 1.08f, 0.5f}, .to = {0, 1.55f, 0.75f}, .radius = 0.08f, .color = mane, .segments = 6})
      .Limb({.from = {0, 0.9f, -0.7f},
             .to = {0, 0.55f, -0.95f},
             .radius = 0.06f,
             .endRadius = 0.11f,
             .color = mane,
             .segments = 6})
      .Box({.at = {0, 0.76f, 0}, .size = {0.58f, 0.55f, 0.85f}, .color = drape.Shaded(0.8f), .round = 0.12f});
}

}  // namespace kit::props
