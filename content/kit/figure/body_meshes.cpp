/*
 * Builds the mesh for each bone of a figure from its look, and shares the result between figures
 * that look alike. BodyMeshes searches a list held in the engine's state; only a miss makes a
 * Tailor, which takes proportions from the build and assembles each part from simple shapes. Left
 * and right limbs use the same mesh, so a limb's shape must suit both sides. Whatever is worn on
 * the torso takes its place from the torso's own radii, so it follows when they change.
 */
#include "content/kit/figure/body_meshes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content/kit/figure/head_mesh.h"
#include "content/kit/star_mesh.h"
#include "platform/engine/engine_state.h"
#include "platform/math/scalar.h"

namespace kit {
namespace {

using namespace skeleton;
using enum HumanBone;

constexpr int kTrunkSegments = 12;
constexpr int kLimbSegments = 8;

/// Cuts the pieces of one look. Limbs end in balls around their joints, so no bend opens a gap.
class Tailor {
 public:
  explicit Tailor(const Look& look) : _look(look), _proportions(ProportionsOf(look.build)) {}

  // A bone that is not assigned here keeps a null pointer.
  PerBone<std::shared_ptr<Mesh>> Meshes() const {
    PerBone<std::shared_ptr<Mesh>> meshes;
    meshes[Hips] = Pelvis().Build();
    meshes[Spine] = Torso().Build();
    meshes[Head] = MeshBuilder().Add(HeadMesh(_look), {.scale = Vec3(_proportions.head)}).Build();
    meshes[LeftUpperLeg] = meshes[RightUpperLeg] = Thigh().Build();
    meshes[LeftLowerLeg] = meshes[RightLowerLeg] = Shin().Build();
    meshes[LeftFoot] = meshes[RightFoot] = Shoe().Build();
    meshes[LeftUpperArm] = meshes[RightUpperArm] = UpperArm().Build();
    meshes[LeftLowerArm] = meshes[RightLowerArm] = Forearm().Build();
    return meshes;
  }

 private:
  /// The torso's radius, as a share of the trunk's, at each tenth of a metre up the spine.
  std::array<float, 5> TorsoRadii() const {
    // The stout outline is widest at 0.1 m, around the belly; the other is widest at 0.3 m, around
    // the chest.
    if (_proportions.girth > 1.3f) return {1, 1.04f, 1.02f, 0.95f, 0.78f};
    return {0.95f, 0.99f, 1.03f, 1.05f, 0.94f};
  }

  float TorsoRadiusAt(float height) const {
    const std::array radii = TorsoRadii();
    // The clamp keeps below + 1 inside the five radii. For the slimmer outline, height 0.32 lies
    // 0.2 of the way from 1.05 to 0.94, which gives 1.028; height 0.4 is clamped to index 3 with a
    // share of 1, which gives the last radius, 0.94.
    const int below = std::clamp(ToInt(height * 10), 0, 3);
    return Lerp(radii[below], radii[below + 1], height * 10 - below);
  }

  float TrunkRadius() const { return kTrunkRadius * _proportions.girth; }

  // The depth is applied here because AroundTrunk flattens the trunk by it from front to back;
  // without it, things would float before a flat chest or sink into a deep one.
  Vec3 OnChest(float height) const {
    return {0, height, TorsoRadiusAt(height) * TrunkRadius() * _proportions.depth};
  }

  /// A profile around the trunk, with its radii as shares of the trunk's.
  shape::Lathe AroundTrunk(std::vector<Vec2> profile, Color color) const {
    // Only the radii are shares; the heights are already in metres and stay as they are.
    for (Vec2& point : profile) point.x *= TrunkRadius();
    return {.profile = std::move(profile),
            .scale = {1, 1, _proportions.depth},
            .color = color,
            .segments = kTrunkSegments};
  }

  // The extra 0.025 of the trunk's radius holds the band just outside the shirt, which would
  // otherwise hide it.
  shape::Lathe Band(float bottom, float top, Color color) const {
    return AroundTrunk({{TorsoRadiusAt(bottom) + 0.025f, bottom}, {TorsoRadiusAt(top) + 0.025f, top}}, color);
  }

  /// A length of limb that hangs from the bone.
  shape::Rod Hanging(float length, float radius, float endRadius, Color color) const {
    // Proportions thicken a limb but never lengthen it, so its end still meets the next joint.
    return {.to = kDown * length,
            .radius = radius * _proportions.limbs,
            .endRadius = endRadius * _proportions.limbs,
            .color = color,
            .segments = kLimbSegments};
  }

  MeshBuilder Pelvis() const {
    MeshBuilder pelvis;
    const Color color = _look.trousers;
    pelvis.Lathe(AroundTrunk(
        {{0, -0.15f}, {0.65f, -0.125f}, {0.95f, -0.05f}, {0.92f, 0.04f}, {0.65f, 0.13f}, {0, 0.17f}}, color));
    if (_look.legwear == Legwear::Skirt || _look.legwear == Legwear::LongSkirt) {
      const float hem = _look.legwear == Legwear::Skirt ? -0.25f : -0.46f;
      // AroundTrunk multiplies by the girth again, so dividing here makes the hem stand out
      // equally far from each trunk. At girth 2 the flare is 1.275, and 1.275 * 2 = 2 + 0.55.
      const float flare = 1 + 0.55f / _proportions.girth;
      // Starting on the axis, a little above the hem, closes the skirt from below.
      pelvis.Lathe(AroundTrunk(
          {{0, hem + 0.05f}, {flare, hem}, {Lerp(1.f, flare, 0.6f), hem * 0.4f}, {0.95f, 0.05f}}, color));
    } else if (_look.legwear == Legwear::Tutu) {
      // The profile never reaches the axis and needs no closing: its ends, 0.8 and 0.9, meet the
      // pelvis, whose radius at those heights is about 0.79 and 0.89.
      pelvis.Lathe(AroundTrunk({{0.8f, -0.09f}, {2.1f, -0.05f}, {2.1f, -0.02f}, {0.9f, 0.05f}}, color));
    }
    return pelvis;
  }

  MeshBuilder Torso() const {
    std::vector<Vec2> profile{{0, -0.11f}, {0.72f, -0.07f}};
    // The exchange hands over the height before raising it, so the radii land at 0, 0.1, 0.2, 0.3
    // and 0.4, just where TorsoRadiusAt looks for them.
    for (float height = 0; const float radius : TorsoRadii())
      profile.push_back({radius, std::exchange(height, height + 0.1f)});
    profile.insert(profile.end(), {{0.58f, kTorso - 0.01f}, {0, kTorso + 0.01f}});

    MeshBuilder torso;
    torso.Lathe(AroundTrunk(std::move(profile), _look.shirt));
    // The neck starts inside the torso, so no gap shows where it comes out.
    torso.Rod({.from = kUp * (kTorso - 0.03f),
               .to = kUp * (kTorso + 0.06f),
               .radius = 0.08f,
               .color = _look.skin,
               .segments = 6});
    if (_look.belt) {
      torso.Lathe(Band(-0.005f, 0.065f, *_look.belt));
      // The buckle is centred on the belt: (-0.005 + 0.065) / 2 = 0.03.
      torso.Box({.at = OnChest(0.03f), .size = {0.085f, 0.075f, 0.03f}, .color = Rgb(0xffcf33)});
    }
    AddMotif(torso);
    return torso;
  }

  void AddMotif(MeshBuilder& torso) const {
    const Color color = _look.trim;
    const auto addBead = [&](Vec3 at) {
      torso.Sphere({.at = at, .radius = 0.024f, .color = color, .segments = 5});
    };
    switch (_look.motif) {
      case Motif::None: break;
      case Motif::Star:
        torso.Add(StarMesh(0.11f, color), {.at = OnChest(0.25f) - kForward * 0.006f});
        // The negative z moves this star to the back, and 0.96 sets it slightly into the shirt, as
        // the 0.006 does for the one in front.
        torso.Add(StarMesh(0.12f, color), {.at = OnChest(0.25f) * Vec3(1, 1, -0.96f)});
        break;
      case Motif::Stripes:
        // Each stripe stays within one tenth of a metre, where the torso's side is straight. A
        // stripe across a bend in the outline would not lie evenly on it.
        for (const float bottom : {0.04f, 0.14f, 0.24f, 0.34f})
          torso.Lathe(Band(bottom, bottom + 0.05f, color));
        break;
      case Motif::BowTie:
        torso.Extrude({.at = OnChest(0.4f),
                       .outline = {{0, 0.012f},
                                   {0.085f, 0.045f},
                                   {0.085f, -0.045f},
                                   {0, -0.012f},
                                   {-0.085f, -0.045f},
                                   {-0.085f, 0.045f}},
                       .depth = 0.04f,
                       .color = color});
        for (const float height : {0.15f, 0.27f}) addBead(OnChest(height));
        break;
      case Motif::Buttons:
        for (const float height : {0.14f, 0.24f, 0.34f}) addBead(OnChest(height));
        break;
      case Motif::Necklace:
        for (int bead = -3; bead <= 3; ++bead) {
          // The square makes the chain sag: the middle bead hangs at 0.32 and the outermost ones
          // at 0.32 + 0.01 * 9 = 0.41.
          const Vec3 front = OnChest(0.32f + 0.01f * bead * bead);
          // Dividing the turn by the distance from the axis spaces the beads equally on wide and
          // narrow chests.
          addBead(AngleAxis(2.6f * bead / front.z, kUp) * front);
        }
        break;
    }
  }

  MeshBuilder Thigh() const {
    const Legwear legwear = _look.legwear;
    // The skirt is part of the hips' mesh and does not bend, so a thigh that swings out through a
    // long one has the colour of the cloth.
    const bool isCovered = legwear == Legwear::Trousers || legwear == Legwear::LongSkirt;
    MeshBuilder thigh;
    thigh.Limb(
        Hanging(kThigh, kLegRadius * 1.1f, kLegRadius * 0.95f, isCovered ? _look.trousers : _look.skin));
    // Under a skirt this is the cloth that a raised knee lifts.
    if (legwear == Legwear::Shorts || legwear == Legwear::Skirt) {
      thigh.Rod(Hanging(kThigh * 0.62f, kLegRadius * 1.2f, kLegRadius * 1.25f, _look.trousers));
    }
    return thigh;
  }

  MeshBuilder Shin() const {
    const Color color = _look.legwear == Legwear::Trousers ? _look.trousers : _look.skin;
    // Starts with the 0.95 at which the thigh ends, so the knee shows no step. The elbow is
    // matched in the same way.
    return MeshBuilder().Limb(Hanging(kShin - 0.01f, kLegRadius * 0.95f, kLegRadius * 0.78f, color));
  }

  MeshBuilder Shoe() const {
    constexpr float kSole = 0.03f;
    // The height is not scaled by the limbs, so the sole stays at the same level for every build.
    const Vec3 size = kShoeSize * Vec3(_proportions.limbs * 1.05f, 1, 1.05f);
    const Vec3 bottom = kShoeCentre - kUp * (size.y / 2);
    const Color sole = Lerp(_look.shoes, kWhite, 0.8f);
    // The sole's radius of 0.5 is multiplied by the shoe's full width and length. The dome gives
    // up the height of the sole, so the whole shoe remains as tall as its size says.
    return MeshBuilder()
        .Lathe({.at = bottom,
                .profile = {{0, 0}, {0.5f, 0}, {0.5f, kSole}},
                .scale = {size.x, 1, size.z},
                .color = sole,
                .segments = 10})
        .Dome({.at = bottom + kUp * kSole, .size = size - kUp * kSole, .color = _look.shoes, .segments = 10})
        .Rod({.from = kDown * 0.07f,
              .to = kUp * 0.035f,
              .radius = kLegRadius * 0.9f * _proportions.limbs,
              .color = _look.shoes,
              .segments = kLimbSegments});
  }

  MeshBuilder UpperArm() const {
    MeshBuilder arm;
    arm.Limb(Hanging(kUpperArm, kArmRadius * 1.12f, kArmRadius * 0.95f,
                     _look.sleeves == Sleeves::Long ? _look.shirt : _look.skin));
    // The sleeve's 1.32 clears the arm's 1.12, so the skin does not show through.
    if (_look.sleeves == Sleeves::Short)
      arm.Limb(Hanging(0.07f, kArmRadius * 1.32f, kArmRadius * 1.28f, _look.shirt));
    return arm;
  }

  /// With a mitten whose thumb points forwards, so that it suits either side.
  MeshBuilder Forearm() const {
    const Color hand = _look.gloves.value_or(_look.skin);
    // Hands follow only half of the limbs' thickness: limbs of 1.4 give hands of 1.2.
    const float radius = kHandRadius * Lerp(1.f, _proportions.limbs, 0.5f);
    return MeshBuilder()
        .Limb(Hanging(kForearm - 0.06f, kArmRadius * 0.95f, kArmRadius * 0.85f,
                      _look.sleeves == Sleeves::Long ? _look.shirt : _look.skin))
        .Ellipsoid({.at = kDown * kForearm,
                    .size = radius * Vec3(1.8f, 2.15f, 2),
                    .color = hand,
                    .segments = kLimbSegments})
        .Ellipsoid({.at = {0, 0.015f - kForearm, radius * 0.9f},
                    .size = radius * Vec3(0.75f, 0.75f, 1.25f),
                    .turn = {25, 0, 0},
                    .color = hand,
                    .segments = 6});
  }

  // Held by reference, so the look must outlive the Tailor; BodyMeshes uses it up within one
  // expression.
  const Look& _look;
  Proportions _proportions;
};

struct Wardrobe {
  std::vector<std::pair<Look, PerBone<std::shared_ptr<Mesh>>>> outfits;
};

}  // namespace

PerBone<std::shared_ptr<Mesh>> BodyMeshes(const Look& look) {
  // Outfits are added and never removed here, so each distinct look keeps its meshes in the list.
  // The search is linear, which suits a small number of looks.
  auto& outfits = EngineState<Wardrobe>().outfits;
  for (const auto& [worn, meshes] : outfits) {
    if (worn == look) return meshes;
  }
  // The caller gets copies of the pointers, not of the meshes, so altering a mesh would alter
  // every figure with this look.
  return outfits.emplace_back(look, Tailor(look).Meshes()).second;
}

}  // namespace kit
