/*
 * Describes the regular cast as plain values. Each function names just the fields in which its
 * character differs, and the rest keep the defaults of `Look`. Every call returns a fresh value,
 * so a caller can change its copy without touching the others. The fields must be named in the
 * order in which `Look` declares them, or the code does not compile.
 */
#include "content/kit/figure/look.h"

namespace kit::looks {
namespace {

constexpr Color kInk = Rgb(0x2b2b38);
// The police cap's badge has a gold of its own in head_mesh.cpp, which a change here does not
// reach.
constexpr Color kGold = Rgb(0xffcf33);

}  // namespace

// The helmet itself keeps the default white; its rim follows the navy belt and its stars the suit.
Look Stuntman() {
  constexpr Color kSuit = Rgb(0xff4a1c);
  constexpr Color kNavy = Rgb(0x1d2f6b);
  return {.shirt = kSuit,
          .motif = Motif::Star,
          .gloves = kWhite,
          .belt = kNavy,
          .trousers = kSuit,
          .shoes = kNavy,
          .hair = Hair::Bald,
          .headgear = Headgear::StuntHelmet};
}

// The slim build's 1.8 m times 0.88 makes her about 1.58 m tall.
Look Granny() {
  return {.size = 0.88f,
          .shirt = Rgb(0xb48be0),
          .motif = Motif::Necklace,
          .legwear = Legwear::LongSkirt,
          .trousers = Rgb(0x6f4aa8),
          .hair = Hair::Bun,
          .hairColor = Rgb(0xdfe1ea),
          .glasses = true,
          .blush = true};
}

// Shirt and skirt share one colour, which makes them a dress; change both together.
Look HeavyLady() {
  constexpr Color kDress = Rgb(0xff6fae);
  return {.build = Build::Heavy,
          .shirt = kDress,
          .sleeves = Sleeves::Short,
          .motif = Motif::Necklace,
          .belt = kWhite,
          .legwear = Legwear::Skirt,
          .trousers = kDress,
          .shoes = Rgb(0xc2185b),
          .hair = Hair::Bun,
          .hairColor = Rgb(0xd9622b),
          .blush = true};
}

// About 1.71 m tall. The size also applies on top of another build: as a child she is 1.3 * 0.95 =
// 1.235 m.
Look Girl() {
  constexpr Color kDress = Rgb(0xffd23f);
  return {.size = 0.95f,
          .shirt = kDress,
          .sleeves = Sleeves::Short,
          .belt = kWhite,
          .legwear = Legwear::Skirt,
          .trousers = kDress,
          .shoes = Rgb(0xe5395b),
          .hair = Hair::Long,
          .hairColor = Rgb(0x8a4420),
          .blush = true};
}

// The shorts take the default colour of `trousers`, and the short hair under the cap is a default
// too.
Look Boy() {
  return {.skin = kDarkSkin,
          .shirt = Rgb(0x35c46a),
          .sleeves = Sleeves::Short,
          .motif = Motif::Stripes,
          .legwear = Legwear::Shorts,
          .shoes = kWhite,
          .hairColor = kInk,
          .headgear = Headgear::Cap,
          .headgearColor = Rgb(0x2f80ed)};
}

// The tuft shows only while the baby wears no headgear.
Look Baby() {
  constexpr Color kBlue = Rgb(0x8fd3ff);
  return {.build = Build::Baby,
          .shirt = kBlue,
          .sleeves = Sleeves::Short,
          .motif = Motif::Buttons,
          .legwear = Legwear::Briefs,
          .trousers = kWhite,
          .shoes = kBlue,
          .hair = Hair::Tuft,
          .hairColor = Rgb(0xe0a040),
          .blush = true};
}

Look Waiter() {
  return {.skin = kTanSkin,
          .shirt = kWhite,
          .motif = Motif::BowTie,
          .trim = kInk,
          .belt = Rgb(0xb3263a),
          .trousers = kInk,
          .shoes = kInk,
          .hairColor = kInk,
          .moustache = true};
}

// `trim` colours both the bow tie and the band of the top hat, so they match.
Look Villain() {
  return {.shirt = Rgb(0x45305f),
          .motif = Motif::BowTie,
          .trim = Rgb(0xe5283c),
          .gloves = kInk,
          .trousers = kInk,
          .shoes = kInk,
          .hairColor = kInk,
          .headgear = Headgear::TopHat,
          .headgearColor = kInk,
          .mood = Mood::Wicked,
          .moustache = true};
}

// `trousers` colours the skirt here, and `trim` the star on the shirt.
Look Cheerleader() {
  constexpr Color kTeam = Rgb(0x2f6df0);
  return {.size = 0.95f,
          .skin = kTanSkin,
          .shirt = kTeam,
          .sleeves = Sleeves::None,
          .motif = Motif::Star,
          .trim = kGold,
          .belt = kGold,
          .legwear = Legwear::Skirt,
          .trousers = kWhite,
          .shoes = kWhite,
          .hair = Hair::Ponytail,
          .hairColor = Rgb(0xffd45e),
          .blush = true};
}

// `trim` reaches the buttons but not the cap's badge. The cap's crown matches the trousers through
// `kUniform`.
Look Policeman() {
  constexpr Color kUniform = Rgb(0x22356f);
  return {.skin = kTanSkin,
          .shirt = Rgb(0x4a7fd6),
          .motif = Motif::Buttons,
          .trim = kGold,
          .belt = kInk,
          .trousers = kUniform,
          .shoes = kInk,
          .headgear = Headgear::PoliceCap,
          .headgearColor = kUniform,
          .moustache = true};
}

}  // namespace kit::looks
