/*
 * Builds a paper donkey twice from one table of blocks: once as a single prop, and once as loose
 * rigid bodies under an inactive holder. Both use the same position and heading, so one can take
 * the other's place without a jump. The caller hides the whole one, activates the broken one and
 * plays the glow. Activating the holder is also what sets off the sweets.
 */
#include "content/kit/props/gags/pinata_donkey.h"

#include <array>

#include "content/kit/palette.h"
#include "platform/particles/stock_effects.h"

namespace kit {
namespace {

constexpr std::array kPaper{Rgb(0xff4fa0), palette::kGold, Rgb(0x22c7d6), palette::kOrange, Rgb(0x9b5de5)};
constexpr float kFrill = 0.1f;

/// One of the blocks that the donkey is glued together from, and that it comes apart into.
struct Piece {
  // Middle of the block, relative to the middle of the donkey.
  Vec3 at;
  Vec3 size;
  bool isHead = false;
};

// The whole model, the shards and their colliders all read this table, so a change here keeps them
// in step.
const std::array kPieces{Piece{{0, 0, -0.19f}, {0.36f, 0.4f, 0.38f}},
                         Piece{{0, 0, 0.19f}, {0.36f, 0.4f, 0.38f}},
                         Piece{{-0.11f, -0.35f, -0.28f}, {0.13f, 0.3f, 0.15f}},
                         Piece{{0.11f, -0.35f, -0.28f}, {0.13f, 0.3f, 0.15f}},
                         Piece{{-0.11f, -0.35f, 0.28f}, {0.13f, 0.3f, 0.15f}},
                         Piece{{0.11f, -0.35f, 0.28f}, {0.13f, 0.3f, 0.15f}},
                         Piece{{0, 0.4f, -0.29f}, {0.24f, 0.4f, 0.22f}, true}};

// Placed about the middle of the head block and looking along -z. The snout comes after the
// mirroring because it lies on the centre line.
MeshBuilder Face() {
  return MeshBuilder()
      .Cone({.at = {0.07f, 0.32f, 0.03f},
             .radius = 0.06f,
             .height = 0.28f,
             .turn = {12, 0, -12},
             .color = kPaper[0]})
      .Sphere({.at = {0.11f, 0.11f, -0.04f}, .radius = 0.055f, .segments = 8})
      .Sphere({.at = {0.145f, 0.11f, -0.055f}, .radius = 0.03f, .color = kBlack, .segments = 6})
      .MirrorX()
      .Box({.at = {0, 0.07f, -0.2f}, .size = {0.2f, 0.18f, 0.24f}, .color = kPaper[1], .round = 0.04f});
}

/// Frills of coloured paper, whose colours go by their height on the whole donkey.
MeshBuilder ModelOf(const Piece& piece) {
  MeshBuilder model = piece.isHead ? Face() : MeshBuilder();
  // Starts half a frill above the block's bottom edge, so a height of 0.4 gives frills at -0.15,
  // -0.05, 0.05 and 0.15 that fill it exactly. Heights should be multiples of `kFrill`.
  for (float y = (kFrill - piece.size.y) / 2; y < piece.size.y / 2; y += kFrill) {
    // Adding 1 keeps the height positive before the cast to an unsigned type. The lowest frill of
    // a leg gives (-0.35 - 0.1 + 1) / 0.1 = 5.5, so row 5 and colour 0. The half keeps rounding
    // errors from tipping it into the next row.
    const auto row = static_cast<std::size_t>((piece.at.y + y + 1) / kFrill);
    model.Box(
        {.at = kUp * y, .size = {piece.size.x, kFrill, piece.size.z}, .color = kPaper[row % kPaper.size()]});
  }
  return model;
}

ParticleEffect Sweets() {
  ParticleEffect sweets = effects::Confetti();
  sweets.burst = 60;
  sweets.spread = 120;
  sweets.speed = {2, 6};
  // A wrapped sweet: the cone is mirrored into two twisted ends, then the round middle is added
  // once.
  sweets.mesh =
      MeshBuilder()
          .Cone({.at = kRight * 0.45f, .radius = 0.25f, .height = 0.4f, .turn = {0, 0, 90}, .segments = 4})
          .MirrorX()
          .Sphere({.radius = 0.32f, .segments = 6})
          .Build();
  return sweets;
}

ParticleEffect Glow() {
  ParticleEffect glow = effects::Sparks(Rgb(0xfff08a));
  glow.size = {0.35f, 0.6f};
  return glow;
}

Ref<SceneObject> Shards(Scene& scene, Vec3 at, Quat rotation) {
  const Ref<SceneObject> holder = scene.Create("Broken Pinata", at);
  holder->transform().SetRotation(rotation);
  for (const Piece& piece : kPieces) {
    const Ref<SceneObject> shard = Prop(*holder, "Shard", ModelOf(piece), piece.at);
    Solid(*shard, shape::Box{.size = piece.size});
    const Ref<Rigidbody> body = shard->Add<Rigidbody>();
    // Sideways, so that none is left lying in his way.
    const Vec3 outwards = rotation * piece.at;
    // A piece with x at 0 counts as left. With no heading, the front of the body gets a velocity
    // of (-1.6, 2.5, 0.43).
    const float side = outwards.x > 0 ? 1 : -1;
    body->SetVelocity({side * 1.6f, 2.5f + 3 * outwards.y, 1 + 3 * outwards.z});
    body->SetAngularVelocity({3, 2 * side, -6 * side});
  }
  Emitter(*holder, Sweets())->playOnEnable = true;
  // Switched off only once it is fully built, so that the emitter and the bodies wait for
  // activation.
  holder->SetActive(false);
  return holder;
}

}  // namespace

PinataDonkey MakePinataDonkey(Scene& scene, Vec3 at, float heading) {
  const Vec3 turn{0, heading, 0};
  MeshBuilder donkey;
  for (const Piece& piece : kPieces) donkey.Add(ModelOf(piece), {.at = piece.at});
  // The tail belongs to the whole donkey only; it has no shard.
  donkey.Rod({.from = {0, 0.15f, 0.36f},
              .to = {0, -0.15f, 0.52f},
              .radius = 0.02f,
              .endRadius = 0.06f,
              .color = kPaper[0]});
  return {.whole = Prop(scene, "Pinata", donkey, at, turn),
          .broken = Shards(scene, at, Euler(turn)),
          .glow = Emitter(*scene.Create("Glow", at), Glow()),
          .body = {.size = {0.36f, 1, 0.76f}}};
}

}  // namespace kit
