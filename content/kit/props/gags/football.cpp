/*
 * Models a football and its goal from simple solids, both as plain meshes with no physics.
 */
#include "content/kit/props/gags/football.h"

#include "content/kit/palette.h"

namespace kit::props {

MeshBuilder Football(float radius) {
  MeshBuilder ball;
  ball.Sphere({.radius = radius, .segments = 16});
  // The twelve patches sit on the corners of an icosahedron.
  const auto patch = [&](float pitch, float heading) {
    // The dome's base is sunk to 0.92 of the radius and it is 0.11 high, so its middle stands out
    // to 1.03 while its rim stays inside the ball.
    ball.Dome({.at = Euler({pitch, heading, 0}) * kUp * (radius * 0.92f),
               .size = Vec3(0.72f, 0.11f, 0.72f) * radius,
               .turn = {pitch, heading, 0},
               .color = palette::kInk,
               .segments = 5});
  };
  patch(0, 0);
  patch(180, 0);
  // Odd corners form the upper ring and even ones the lower, each with five patches 72 degrees
  // apart and offset by 36 from the other.
  for (int corner = 0; corner < 10; ++corner) patch(corner % 2 ? 63.4f : 116.6f, 36.f * corner);
  return ball;
}

MeshBuilder FootballGoal(Vec3 size, Color posts) {
  constexpr int kCords = 7;
  const float side = size.x / 2;
  MeshBuilder goal;
  const auto addCord = [&](Vec3 from, Vec3 to) {
    goal.Rod({.from = from, .to = to, .radius = 0.014f, .segments = 3});
  };
  for (int cord = 0; cord < kCords; ++cord) {
    // The half step keeps the spacing even across the middle once mirrored: with a side of 3.5 the
    // cords stand at 0.25, 0.75 and so on, and their copies start at -0.25.
    const float x = side * (cord + 0.5f) / kCords;
    const float y = size.y * (cord + 1) / kCords;
    addCord({x, 0, size.z}, {x, size.y, size.z});
    addCord({x, size.y, 0}, {x, size.y, size.z});
    addCord({0, y, size.z}, {side, y, size.z});
    addCord({side, y, 0}, {side, y, size.z});
  }
  return goal.Limb({.from = {side, 0, 0}, .to = {side, size.y, 0}, .radius = 0.08f, .color = posts})
      .Rod({.from = {0, size.y, 0}, .to = {side, size.y, 0}, .radius = 0.08f, .color = posts})
      .MirrorX();
}

}  // namespace kit::props
