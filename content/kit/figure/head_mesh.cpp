/*
 * Models a head out of simple solids, all gathered in one mesh builder around the middle of the
 * skull, with the face towards +z. The skull comes first, then the face, the hair and the headgear
 * are added to the same builder, with small parts made around their own origin and set on the
 * skull by angles. Hair depends on headgear: what would stick out through a hat is left off. The
 * extents are worked out apart from the mesh, from the same look and radii.
 */
#include "content/kit/figure/head_mesh.h"

#include "content/kit/star_mesh.h"

namespace kit {
namespace {

constexpr float kRadius = skeleton::kHeadRadius;
// Hair and helmet are shells around the skull, 2 cm and 4 cm out, so that the surfaces do not
// coincide.
constexpr float kHairRadius = kRadius + 0.02f;
constexpr float kHelmetRadius = kRadius + 0.04f;
// Shared by the hat's profile and `ExtentOfHead`, which keeps the two in step.
constexpr float kTopHatTop = 0.46f;
constexpr int kSkullSegments = 16;

constexpr Color kDark = Rgb(0x22202b);
constexpr Color kRed = Rgb(0xe5283c);
constexpr Color kGold = Rgb(0xffcf33);

/// Puts something that faces +z on the head, so many degrees to the right of the nose and above the eyes.
shape::Placement OnHead(float right, float up, float radius = kRadius, float roll = 0) {
  // A negative pitch looks up, hence the sign. With `right` at 90 and `up` at 0 the part lands at
  // {radius, 0, 0} and faces +x. The roll spins the part where it sits and does not move it.
  const Vec3 turn{-up, right, roll};
  return {.at = Euler(turn) * kForward * radius, .turn = turn};
}

MeshBuilder Blob(Vec3 size, Color color, int segments = 6) {
  return MeshBuilder().Ellipsoid({.size = size, .color = color, .segments = segments});
}

/// Half a ball over the skull, tipped back by `tilt` so that it leaves the face free.
shape::Dome Shell(float radius, float tilt, Color color) {
  // The height is half the width, which makes it half a ball. The negative pitch lifts the front
  // edge and lowers the back.
  return {.size = {2 * radius, radius, 2 * radius},
          .turn = {-tilt, 0, 0},
          .color = color,
          .segments = kSkullSegments};
}

// Three layers, each a little further forward so that it shows: the white reaches z = 0.05 / 2 =
// 0.025, the dark pupil 0.018 + 0.026 / 2 = 0.031, and the small disc lies at 0.032.
MeshBuilder Eye() {
  return Blob({0.1f, 0.122f, 0.05f}, kWhite, 10)
      .Ellipsoid(
          {.at = {-0.008f, -0.003f, 0.018f}, .size = {0.056f, 0.07f, 0.026f}, .color = kDark, .segments = 8})
      .Disc({.at = {0, 0.012f, 0.032f}, .radius = 0.009f, .turn = {90, 0, 0}, .segments = 5});
}

// Both domes are turned upside down, so the flat side is on top and the curve below makes the
// smile. The inner one reaches z = 0.007 + 0.014 = 0.021, ahead of the outer one's 0.015, and so
// shows in front of it.
MeshBuilder Mouth(Mood mood) {
  const float height = mood == Mood::Happy ? 0.068f : 0.04f;
  return MeshBuilder()
      .Dome({.size = {0.15f, height, 0.03f}, .turn = {0, 0, 180}, .color = Rgb(0x7a1f2b), .segments = 10})
      .Dome({.at = {0, -0.002f, 0.007f}, .size = {0.12f, 0.03f, 0.028f}, .turn = {0, 0, 180}, .segments = 8});
}

/// The features that come in pairs.
MeshBuilder RightHalfOfFace(const Look& look) {
  const bool isWicked = look.mood == Mood::Wicked;
  MeshBuilder half;
  half.Add(Eye(), OnHead(21, 4, kRadius - 0.012f));
  // A positive roll lifts the outer end of the brow. The wicked one sits lower and slopes down to
  // the nose by 24 degrees; the happy one droops outwards by 10.
  half.Add(Blob({0.095f, 0.026f, 0.03f}, look.hairColor.Shaded(0.8f)),
           OnHead(22, isWicked ? 19 : 25, kRadius, isWicked ? 24 : -10));
  half.Add(Blob({0.065f, 0.09f, 0.06f}, look.skin), OnHead(88, -6));
  if (look.blush)
    half.Add(Blob({0.075f, 0.055f, 0.02f}, look.skin * Rgb(0xffa8b8)), OnHead(40, -17, kRadius - 0.005f));
  if (look.moustache) half.Add(Blob({0.115f, 0.046f, 0.05f}, look.hairColor), OnHead(13, -21, kRadius, -12));
  if (look.glasses) {
    const Color frame = Rgb(0x7a3b52);
    half.Torus({.at = {0.08f, 0.016f, 0.228f},
                .radius = 0.07f,
                .thickness = 0.016f,
                .turn = {90, 15, 0},
                .color = frame,
                .segments = 10});
    // Starts at the ring's outer edge, which the turn of 15 degrees puts at x = 0.08 + 0.07 * cos
    // 15 = 0.148, and runs back along the side of the head.
    half.Rod({.from = {0.147f, 0.02f, 0.21f},
              .to = {0.235f, 0.025f, 0.04f},
              .radius = 0.008f,
              .color = frame,
              .segments = 4});
  }
  return half;
}

void AddFace(MeshBuilder& head, const Look& look) {
  head.Add(RightHalfOfFace(look).MirrorX());
  // Nose and mouth lie on the middle line, so they are added after the mirroring. The mouth could
  // not be mirrored anyway, as a wicked one is rolled to one side.
  head.Add(Blob({0.075f, 0.064f, 0.08f}, look.skin * Rgb(0xffe2dc), 8), OnHead(0, -10));
  head.Add(Mouth(look.mood), OnHead(0, -24, kRadius - 0.008f, look.mood == Mood::Wicked ? 9 : 0));
}

void AddTail(MeshBuilder& head, Vec3 tie, Vec3 end, Color color) {
  // Goes most of the way outwards but little of the way down, so that the tail swings out before
  // it hangs. For the ponytail this gives {0, 0.08, -0.311}.
  const Vec3 bulge = tie + (end - tie) * Vec3(0.7f, 0.2f, 0.7f);
  head.Sphere({.at = tie, .radius = 0.05f, .color = kRed, .segments = 6});
  head.Limb({.from = bulge, .to = end, .radius = 0.078f, .endRadius = 0.028f, .color = color, .segments = 8});
}

void AddHair(MeshBuilder& head, const Look& look) {
  const Color color = look.hairColor;
  const bool isBare = look.headgear == Headgear::None;
  // The cap of hair is 1 cm thinner under headgear, to stay beneath it.
  if (look.hair != Hair::Bald && look.hair != Hair::Tuft)
    head.Dome(Shell(kHairRadius - (isBare ? 0 : 0.01f), 42, color));
  // The fringe or the tuft stands out from the skull, so it is left off under headgear. A head
  // with a tuft then shows no hair.
  if (isBare && look.hair != Hair::Bald) {
    const bool isTuft = look.hair == Hair::Tuft;
    head.Add(Blob(isTuft ? Vec3(0.05f, 0.1f, 0.1f) : Vec3(0.27f, 0.12f, 0.11f), color, 8),
             OnHead(-12, isTuft ? 68 : 46, kRadius - 0.005f, 10));
  }
  switch (look.hair) {
    case Hair::Bun: head.Add(Blob(Vec3(0.2f), color, 10), OnHead(180, 60, kHairRadius + 0.03f)); break;
    case Hair::Ponytail: AddTail(head, {0, 0.14f, -0.22f}, {0, -0.16f, -0.35f}, color); break;
    case Hair::Pigtails:
      for (const float side : {-1.f, 1.f})
        AddTail(head, {0.21f * side, 0.12f, -0.08f}, {0.33f * side, -0.14f, -0.11f}, color);
      break;
    case Hair::Long:
      head.Ellipsoid(
          {.at = {0, -0.09f, -0.1f}, .size = {0.54f, 0.56f, 0.34f}, .color = color, .segments = 12});
      break;
    // Bald, tuft and short hair need nothing beyond the steps above.
    default: break;
  }
}

void AddHelmet(MeshBuilder& head, const Look& look) {
  constexpr float kTilt = 44;
  // The rim takes the belt's colour and the stars the shirt's, so the helmet follows the suit when
  // a look is varied.
  const Color emblem = look.belt.value_or(kRed);
  head.Dome(Shell(kHelmetRadius, kTilt, look.headgearColor));
  // Turned by the same tilt as the shell, so that the ring follows its open edge.
  head.Torus({.radius = kHelmetRadius - 0.012f,
              .thickness = 0.04f,
              .turn = {-kTilt, 0, 0},
              .color = emblem,
              .segments = kSkullSegments});
  head.Add(StarMesh(0.075f, look.shirt), OnHead(0, 65, kHelmetRadius - 0.008f));
  head.Add(StarMesh(0.105f, look.shirt), OnHead(180, 14, kHelmetRadius - 0.012f));
  for (const float side : {-1.f, 1.f}) {
    // At 102 degrees the pads sit slightly behind the ears, which are at 88.
    head.Add(Blob({0.21f, 0.23f, 0.12f}, look.headgearColor, 10), OnHead(102 * side, -6));
    head.Add(StarMesh(0.062f, look.shirt), OnHead(102 * side, -6, kRadius + 0.046f));
  }
}

void AddPoliceCap(MeshBuilder& head, Color color) {
  head.Cylinder({.at = {0, 0.16f, -0.015f},
                 .radius = 0.205f,
                 .height = 0.09f,
                 .turn = {-8, 0, 0},
                 .color = kDark,
                 .segments = 12});
  // Each point of a profile is a radius and a height: the crown widens from 0.2 to 0.27, then
  // closes at radius 0.
  head.Lathe({.at = {0, 0.19f, -0.015f},
              .profile = {{0.2f, 0}, {0.27f, 0.075f}, {0.25f, 0.1f}, {0, 0.115f}},
              .turn = {-11, 0, 0},
              .color = color,
              .segments = 12});
  head.Ellipsoid({.at = {0, 0.145f, 0.19f},
                  .size = {0.32f, 0.03f, 0.24f},
                  .turn = {8, 0, 0},
                  .color = kDark,
                  .segments = 8});
  head.Add(StarMesh(0.05f, kGold), {.at = {0, 0.255f, 0.225f}, .turn = {15, 0, 0}});
}

void AddTopHat(MeshBuilder& head, const Look& look) {
  // Built upright on its own, so that one placement tips brim, crown and band together about the
  // middle of the head.
  MeshBuilder hat;
  hat.Lathe(
      {.profile =
           {{0, 0.14f}, {0.3f, 0.15f}, {0.3f, 0.17f}, {0.17f, 0.17f}, {0.195f, kTopHatTop}, {0, kTopHatTop}},
       .color = look.headgearColor,
       .segments = 14});
  // The band stays just outside the crown: at height 0.24 the crown's radius is about 0.176 and
  // the band's 0.184.
  hat.Lathe({.profile = {{0.18f, 0.17f}, {0.184f, 0.24f}}, .color = look.trim, .segments = 14});
  head.Add(hat, {.turn = {-8, 0, 4}});
}

void AddHeadgear(MeshBuilder& head, const Look& look) {
  const Color color = look.headgearColor;
  switch (look.headgear) {
    case Headgear::None: break;
    case Headgear::StuntHelmet: AddHelmet(head, look); break;
    case Headgear::Cap:
      head.Dome({.at = {0, 0.075f, -0.012f},
                 .size = {0.47f, 0.2f, 0.48f},
                 .turn = {-16, 0, 0},
                 .color = color,
                 .segments = 14});
      head.Ellipsoid({.at = {0, 0.145f, 0.23f},
                      .size = {0.31f, 0.035f, 0.3f},
                      .turn = {-8, 0, 0},
                      .color = color.Shaded(0.8f),
                      .segments = 8});
      break;
    case Headgear::PoliceCap: AddPoliceCap(head, color); break;
    case Headgear::TopHat: AddTopHat(head, look); break;
    case Headgear::ShowerCap:
      head.Ellipsoid({.at = {0, 0.135f, -0.075f},
                      .size = {0.56f, 0.36f, 0.54f},
                      .turn = {-28, 0, 0},
                      .color = color,
                      .segments = 12});
      head.Torus({.at = {0, 0.045f, -0.025f},
                  .radius = 0.23f,
                  .thickness = 0.05f,
                  .turn = {-28, 0, 0},
                  .segments = 12});
      break;
  }
}

}  // namespace

MeshBuilder HeadMesh(const Look& look) {
  MeshBuilder head;
  head.Sphere({.radius = kRadius, .color = look.skin, .segments = kSkullSegments});
  AddFace(head, look);
  AddHair(head, look);
  AddHeadgear(head, look);
  return head;
}

// The numbers are not measured from the mesh, so a change to the shape of hair or headgear has to
// be carried over here by hand. A bun raises the top only on a bare head. The last case serves the
// stunt helmet and the cap.
HeadExtent ExtentOfHead(const Look& look) {
  switch (look.headgear) {
    case Headgear::None: return {kHairRadius, look.hair == Hair::Bun ? 0.32f : kHairRadius};
    case Headgear::TopHat: return {kRadius, kTopHatTop};
    case Headgear::PoliceCap:
    case Headgear::ShowerCap: return {kHairRadius, 0.31f};
    default: return {kHairRadius + 0.005f, kHelmetRadius};
  }
}

}  // namespace kit
