#pragma once

#include <array>
#include <optional>

#include "content/kit/figure/skeleton.h"
#include "platform/math/color.h"

namespace kit {

enum class Hair { Bald, Tuft, Short, Bun, Ponytail, Pigtails, Long };
enum class Headgear { None, StuntHelmet, Cap, PoliceCap, TopHat, ShowerCap };
enum class Sleeves { Long, Short, None };
enum class Legwear { Trousers, Shorts, Briefs, Skirt, LongSkirt, Tutu };
/// What decorates the shirt, in the colour `Look::trim`.
enum class Motif { None, Star, Stripes, Buttons, BowTie, Necklace };
enum class Mood { Happy, Wicked };

inline constexpr Color kFairSkin = Rgb(0xffcfa6);
inline constexpr Color kTanSkin = Rgb(0xe3a574);
inline constexpr Color kDarkSkin = Rgb(0x9c6238);
inline constexpr std::array kSkins{kFairSkin, kTanSkin, kDarkSkin};

/// What a figure looks like. A dress is a skirt in the colour of the shirt.
struct Look {
  Build build = Build::Slim;
  float size = 1;  ///< Scales the build: slim and heavy are 1.8 m tall, a child 1.3 m, a baby 0.9 m.
  Color skin = kFairSkin;

  Color shirt = Rgb(0x2fb5a3);
  Sleeves sleeves = Sleeves::Long;
  Motif motif = Motif::None;
  Color trim = kWhite;
  std::optional<Color> gloves{};
  std::optional<Color> belt{};

  Legwear legwear = Legwear::Trousers;
  Color trousers = Rgb(0x35508f);  ///< The colour of any legwear.
  Color shoes = Rgb(0x4a3328);

  Hair hair = Hair::Short;
  Color hairColor = Rgb(0x5b371f);
  Headgear headgear = Headgear::None;
  Color headgearColor = kWhite;

  Mood mood = Mood::Happy;
  bool glasses = false;
  bool moustache = false;
  bool blush = false;

  bool operator==(const Look&) const = default;
};

/// The regular cast. Copy one and change a field for a variation.
namespace looks {

Look Stuntman();
Look Granny();
Look HeavyLady();
/// A young woman and a young man; with `Build::Child` they are children.
Look Girl();
Look Boy();
Look Baby();
Look Waiter();
Look Villain();
Look Cheerleader();
Look Policeman();

}  // namespace looks
}  // namespace kit
