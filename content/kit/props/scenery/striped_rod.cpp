/*
 * Splits a rod into equal pieces, laid end to end in alternating colours.
 */
#include "content/kit/props/scenery/striped_rod.h"

namespace kit::props {

MeshBuilder StripedRod(const shape::Rod& rod, int stripes, Color other) {
  const Vec3 step = (rod.to - rod.from) / static_cast<float>(stripes);
  MeshBuilder model;
  // The copy carries over the fields that the loop leaves alone, such as the radius.
  shape::Rod piece = rod;
  for (int stripe = 0; stripe < stripes; ++stripe) {
    piece.to = piece.from + step;
    piece.color = stripe % 2 ? other : rod.color;
    model.Rod(piece);
    piece.from = piece.to;
  }
  return model;
}

}  // namespace kit::props
