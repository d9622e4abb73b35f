#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"

/// The sky and light of a place. The defaults are a bright day, on which a surface that faces the sun shows
/// about its own colour.
struct Atmosphere {
  Color skyTop = Rgb(0x3f9ff5);
  Color horizon = Rgb(0xd4efff);  ///< Also the colour of the haze and of all that is below the horizon.

  Vec3 sunDirection{-0.5f, -0.8f, 0.4f};  ///< The way that its light travels.
  Color sunColor{0.39f, 0.35f, 0.25f};

  Color ambientSky{0.69f, 0.72f, 0.81f};     ///< The soft light on surfaces that face up.
  Color ambientGround{0.68f, 0.62f, 0.60f};  ///< The soft light on surfaces that face down.

  float hazeStart = 30;  ///< Metres from the camera at which things begin to fade into the horizon.
  float hazeEnd = 160;   ///< Metres at which they are gone.

  float shadowDistance = 30;  ///< Metres from the camera; a shorter reach gives sharper shadows, 0 none.
};
