#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/assets/template.h"
#include "sdk/ab_tests/ab_keep.h"
#include "sdk/start_up/kelvane_module.h"

namespace KelvaneSDK {

/// The start-up module that gives the player a value for each AB test, from the advertising SDK's remote
/// variables, and lets the game read them.
class ABMan final : public KelvaneModule {
 public:
  using Table = std::map<ABtype, std::shared_ptr<HardAB>>;

  static inline Ref<ABMan> Instance;  ///< Set when the module starts.

  LogLevel loglevel = LogLevel::Important;
  std::vector<ABKeep> AB_entries;
  Ref<Template> testPanelPrefab;  ///< With a `TestABController` on its root. Nothing opens it by itself.
  bool enableABTestPanel = false;

  /// Built on first use, which throws at the second entry of one type.
  const Table& allSettings();

  /// Null when the module has not started or has no entry of that type.
  static std::shared_ptr<HardAB> GetABAccess(ABtype type);

  // A type without an entry gives 0, false or an empty text. So does any, with an error, before the start.

  static int GetValue_Int(ABtype type);
  static float GetValue_Float(ABtype type);
  static bool GetValue_Bool(ABtype type);
  static std::string GetValue_String(ABtype type);

  void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
  std::string LogColorCode() const override { return "22AA22"; }
  void ForceDisableLogs() override { loglevel = LogLevel::None; }

 private:
  void BuildTable();

  Table _allSettings;
};

}  // namespace KelvaneSDK
