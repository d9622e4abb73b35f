#include "content/kit/props/people/grandstand.h"

#include "content/kit/props/people/bleachers.h"

namespace kit::props {
namespace {

constexpr Color kBlue = Rgb(0x2f7fe8);
constexpr Color kYellow = Rgb(0xffc933);

}  // namespace

MeshBuilder Grandstand(Color awning) {
  MeshBuilder stand;
  stand.Add(Bleachers(4, 10, Rgb(0xdfe6f0)), {.turn = {0, 90, 0}});
  for (int stripe = 0; stripe < 8; ++stripe) {
    const float z = stripe * 1.5f - 5.25f;
    stand
        .Box({.at = {-2, 5.2f, z},
              .size = {4.6f, 0.12f, 1.5f},
              .turn = {0, 0, -10},
              .color = stripe % 2 ? kWhite : awning})
        .Box({.at = {0.6f, 0.45f, z}, .size = {0.1f, 0.9f, 1.4f}, .color = stripe % 2 ? kYellow : kBlue});
  }
  return stand.Box({.at = {-4, 2.8f, 0}, .size = {0.2f, 5.6f, 12}, .color = kBlue});
}

}  // namespace kit::props
