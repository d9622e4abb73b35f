#pragma once

#include <string>

#include "platform/ui/widgets.h"

/// The colours and shapes that all of the head-up display is made of.
namespace kit::hud_look {

inline constexpr Color kSlate = Rgb(0x2b3150);
inline constexpr Color kGlass = kSlate.WithAlpha(0.88f);
inline constexpr Color kChalk = Rgb(0xfffdf5);
inline constexpr Color kGold = Rgb(0xffd23c);
inline constexpr Color kGreen = Rgb(0x2fcf5f);
inline constexpr Color kRed = Rgb(0xff5252);
inline constexpr Color kOrange = Rgb(0xff9416);

/// A slate that fills `box`, with two striped sticks above it, the upper one raised by `openDegrees`.
Ref<UiRect> AddClapperboard(ui::Parent parent, std::string name, const ui::Box& box, Color stripeColor,
                            float openDegrees);

/// A large, glossy button whose middle is `y` above the bottom of its parent.
Ref<Button> AddMainButton(ui::Parent parent, std::string name, std::string label, Color color, float y);

}  // namespace kit::hud_look
