#pragma once

#include "platform/math/color.h"

namespace kit::palette {

/// The toy box's own paints and materials, which every set draws on. A colour that belongs to one place is
/// named there.

inline constexpr Color kGold = Rgb(0xffc933);
inline constexpr Color kOrange = Rgb(0xff8a2a);
inline constexpr Color kRed = Rgb(0xf0453a);
inline constexpr Color kPink = Rgb(0xff8fc0);
inline constexpr Color kBlue = Rgb(0x2f7fe8);
inline constexpr Color kGreen = Rgb(0x35c48a);

inline constexpr Color kInk = Rgb(0x2b2b38);       ///< The black of eyes, hair and markings.
inline constexpr Color kCharcoal = Rgb(0x343a4a);  ///< The black of equipment.
inline constexpr Color kLamplight = Rgb(0xfff3a8);

inline constexpr Color kLeafGreen = Rgb(0x4cb84a);
inline constexpr Color kWood = Rgb(0xb5793f);
inline constexpr Color kSteel = Rgb(0xaab3c2);
inline constexpr Color kChrome = Rgb(0xdde3ea);
inline constexpr Color kRubber = Rgb(0x30323c);
inline constexpr Color kGlass = Rgb(0xa5def5);

}  // namespace kit::palette
