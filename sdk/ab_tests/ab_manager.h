#pragma once

#include <map>
#include <memory>
#include <string>

#include "sdk/ab_tests/ab_value.h"
#include "sdk/hard_data.h"
#include "toolkit/reflection/members.h"

/// The older generation of AB tests, whose variables are the fields of `PlayerConfig`. Whoever fetches one
/// hands it in, and the player keeps the first values received.
class ABManager {
 public:
  struct PlayerConfig {
    int a = 25;
    std::string b = "tomsel";
    float c = 1.005f;
  };

  /// The stored value of one field.
  class HardAB final : public ABValue<VEKT::HardData<std::string>, KelvaneSDK::HardData<std::string>> {
   public:
    HardAB(std::string id, const std::string& /*editorDefaultValue*/, bool isVolatile)
        : ABValue(std::move(id), isVolatile) {}

    const std::string& GetID() const { return Name(); }
    const std::string& GetValue() const { return Stored(); }

    void Assign_IfUnassigned(const std::string& abStringValue) {
      if (TakesOffers()) ForceSetValue(abStringValue);
    }
  };

  using Table = std::map<std::string, std::shared_ptr<HardAB>>;

  /// Builds the table anew. The first use does so by itself.
  static void Init();
  static const Table& allSettings();

  /// Offers each field to its stored value, and completes the fetch.
  static void SetFetchedData(const PlayerConfig& playerConfig);
  static void SetFetchComplete() { isDataFetchComplete() = true; }
  static bool& isDataFetchComplete();

  // By the name of a field; any other name throws. A text that does not parse gives 0 or false.

  static std::shared_ptr<HardAB> GetABAccess(const std::string& key) { return allSettings().at(key); }
  static std::string GetValueString(const std::string& key) { return GetABAccess(key)->GetValue(); }
  /// Never below 0.
  static int GetValueInt(const std::string& key);
  static float GetValueFloat(const std::string& key);
  static bool GetValueBool(const std::string& key);
};

constexpr auto Describe(Type<ABManager::PlayerConfig>) {
  using Config = ABManager::PlayerConfig;
  return Description("PlayerConfig", Member{"a", &Config::a}, Member{"b", &Config::b},
                     Member{"c", &Config::c});
}
