/*
 * Holds the two sides of a level-up and lists their fields by name for code that handles them as
 * text.
 */
#pragma once

#include "toolkit/reflection/members.h"

/// The level, experience and experience cap before (i) and after (f) a level-up.
struct XPLevelUpData {
  XPLevelUpData() = default;
  // Fills only the side before the level-up; the side after stays 0 until the caller sets it.
  XPLevelUpData(int i_lvl, float i_xp, float i_xpmax) : lvl_i(i_lvl), xp_i(i_xp), xp_i_max(i_xpmax) {}

  int lvl_i = 0;
  float xp_i = 0;
  float xp_i_max = 0;
  int lvl_f = 0;
  float xp_f = 0;
  float xp_f_max = 0;
};

// A field left out of this list is not visited by `ForEachMember`.
constexpr auto Describe(Type<XPLevelUpData>) {
  using Data = XPLevelUpData;
  return Description("XPLevelUpData", Member{"lvl_i", &Data::lvl_i}, Member{"xp_i", &Data::xp_i},
                     Member{"xp_i_max", &Data::xp_i_max}, Member{"lvl_f", &Data::lvl_f},
                     Member{"xp_f", &Data::xp_f}, Member{"xp_f_max", &Data::xp_f_max});
}
