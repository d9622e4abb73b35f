/*
 * Spins a bulging profile into a barrel with two hoops.
 */
#include "content/kit/props/scenery/barrel.h"

#include "content/kit/palette.h"

namespace kit::props {

MeshBuilder Barrel() {
  MeshBuilder barrel;
  barrel.Lathe(
      {.profile = {{0, 0}, {0.42f, 0}, {0.5f, 0.35f}, {0.44f, 0.7f}, {0, 0.7f}}, .color = palette::kWood});
  // At 0.15 the wood's radius is about 0.454, so the hoop stands out.
  for (const float height : {0.15f, 0.55f})
    barrel.Cylinder({.at = kUp * height, .radius = 0.48f, .height = 0.06f, .color = Rgb(0x5b5560)});
  return barrel;
}

}  // namespace kit::props
