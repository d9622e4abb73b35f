#pragma once

#include <string>

#include "platform/scene/component.h"

class Text;

/// Says which flavour of the game this build is. The first one outlives scene changes; until there is one,
/// every flag is off.
class SpecialBuildManager final : public Component {
 public:
  enum class BuildType { PRODUCTION = 0, MERROW_MARKETING = 10, MERROW_QA = 11 };

  static inline Ref<SpecialBuildManager> instance;

  BuildType buildType = BuildType::PRODUCTION;
  Ref<Text> txt1;  ///< Optional; see `Log1`.
  Ref<Text> txt2;  ///< Optional; see `Log2`.

  static bool enableUIToggle() { return Is(BuildType::MERROW_MARKETING); }
  static bool enableABTestUI() { return Is(BuildType::MERROW_QA); }
  static bool disableCoinReduction() { return IsSpecial(); }
  static bool allLevelUnlocked() { return IsSpecial(); }
  /// The cash that a new player starts with.
  static int initialCoinBonus();

  static bool& uiDisabled();
  /// Flips `uiDisabled`; for a button's click.
  void OnUIToggleButton() { uiDisabled() = !uiDisabled(); }

  /// Appends to `txt1`.
  static void Log1(const std::string& s);
  /// Replaces the text of `txt2`.
  static void Log2(const std::string& s);

  void OnCreate() override;

 private:
  static bool Is(BuildType type) { return instance && instance->buildType == type; }
  static bool IsSpecial() { return Is(BuildType::MERROW_MARKETING) || Is(BuildType::MERROW_QA); }
};
