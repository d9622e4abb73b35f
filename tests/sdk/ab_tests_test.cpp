/*
 * Exercises two generations of split testing: KelvaneSDK::ABMan, whose values come from the local
 * advert SDK, and the global ABManager, which is handed its config directly. Both keep the
 * player's value in prefs under AB_KEY_ and a name, so a value from one start is still there at
 * the next. Several tests therefore start more than once with different remote data and check
 * which value wins. The panels that let a tester force a value are driven through their buttons.
 */
#include "content/start_up/ab_panels.h"
#include "platform/vendor/local_advert_sdk.h"
#include "sdk/ab_tests/ab_man.h"
#include "sdk/ab_tests/ab_manager.h"
#include "sdk/ab_tests/ab_test_panel.h"
#include "sdk/ab_tests/player_config_panel.h"
#include "tests/sdk/sdk_resource_test.h"

namespace {

using KelvaneSDK::ABMan;
using KelvaneSDK::ABtype;
using KelvaneSDK::LogLevel;

constexpr ABtype kHat{1}, kSpeed{2}, kAbsent{3};

class AbTestsTest : public SdkResourceTest {
 protected:
  // Calling this again in a test plays the next launch: remote values and entries are replaced,
  // while stored prefs remain. The start comes first because the entries are written to the
  // instance that it brings about.
  void StartWith(std::map<std::string, std::string> remoteVariables) {
    StartSdk();
    LocalAdvertSdk::Current().remoteVariables = std::move(remoteVariables);
    ABMan::Instance->AB_entries = {
        {.title = "hat", .ab_type = kHat, .displayDefinitions = {{"red", "Red hat"}, {"blue"}, {"none"}}},
        {.title = "speed", .ab_type = kSpeed, .isVolatile = true, .displayDefinitions = {{"1"}, {"2"}}},
        {.title = "absent", .ab_type = kAbsent, .disable_Android = true}};
    // Discards what the start logged, so the first info line a test takes is its own.
    TakeInfo();
  }
};

TEST_F(AbTestsTest, APlayerKeepsTheFirstValueUnlessItIsVolatile) {
  StartWith({{"hat", "blue"}, {"speed", "2.5"}, {"absent", "7"}});
  EXPECT_EQ(ABMan::GetValue_String(kHat), "blue");
  EXPECT_EQ(ABMan::GetValue_Float(kSpeed), 2.5f);
  EXPECT_EQ(ABMan::GetValue_Int(kAbsent), 0);
  EXPECT_EQ(TakeInfo().at(0), "<color=#22AA22>[AB test] hat key value set: blue from </color>");

  // hat keeps its stored blue although red now arrives; the volatile speed, with no remote value
  // this time, reads as empty and not as the earlier 2.5.
  StartWith({{"hat", "red"}});
  ABMan::Instance->loglevel = LogLevel::All;
  EXPECT_EQ(ABMan::GetValue_String(kHat), "blue");
  EXPECT_EQ(ABMan::GetValue_String(kSpeed), "");
  EXPECT_EQ(CountLogged("hat id has retrieved value: red"), 1);
  EXPECT_EQ(CountLogged("speed key's value has returned empty string"), 1);

  KelvaneSDK::HardDataCleaner::Clean();
  EXPECT_FALSE(prefs::HasKey("AB_KEY_hat"));
}

TEST_F(AbTestsTest, AnEmptyValueIsRepairedAndAMiscastOneReported) {
  StartWith({{"hat", "abc"}});
  ABMan::Instance->ForceDisableLogs();
  // Reading the empty speed as a boolean writes "False" back to prefs.
  EXPECT_FALSE(ABMan::GetValue_Bool(kSpeed));
  EXPECT_EQ(prefs::GetString("AB_KEY_speed"), "False");
  ABMan::GetABAccess(kSpeed)->ForceSetValue(" tRUE");
  EXPECT_TRUE(ABMan::GetValue_Bool(kSpeed));

  // Each typed read of "abc" fails and gives zero, with one error apiece, 3 in all. The stored
  // text stays as it is.
  EXPECT_EQ(ABMan::GetValue_Int(kHat) + ABMan::GetValue_Float(kHat) + ABMan::GetValue_Bool(kHat), 0);
  EXPECT_EQ(CountLogged("hat key was miscast as integer! using 0 as result value..."), 1);
  EXPECT_EQ(CountLogged("hat key was miscast as boolean! using False as result value..."), 1);
  EXPECT_EQ(TakeErrors().size(), 3);
  EXPECT_EQ(prefs::GetString("AB_KEY_hat"), "abc");
  EXPECT_EQ(TakeInfo(), Lines{});
}

TEST_F(AbTestsTest, AMissingModuleAndARepeatedTypeAreErrors) {
  EXPECT_EQ(ABMan::GetValue_Int(kHat), 0);
  EXPECT_EQ(TakeErrors(), Lines{"AB testing instance not found"});

  StartWith({});
  // Gives speed the type of hat. The first access throws over the repeat; the next one finds the
  // entry listed first.
  ABMan::Instance->AB_entries[1].ab_type = kHat;
  EXPECT_THROW(ABMan::GetABAccess(kHat), std::invalid_argument);
  EXPECT_EQ(ABMan::GetABAccess(kHat)->GetKey(), "hat");
}

TEST_F(AbTestsTest, ATesterStepsThroughValuesAndForcesThem) {
  StartWith({{"hat", "red"}, {"speed", "9"}});
  ABMan::Instance->allSettings();
  const auto panel = ABMan::Instance->testPanelPrefab->Instantiate()->Get<KelvaneSDK::TestABController>();
  int timesApplied = 0;
  panel->Init([&] { ++timesApplied; }, ABMan::Instance->AB_entries);
  RunFrames();
  const auto hat = panel->modules.at(0), speed = panel->modules.at(1), absent = panel->modules.at(2);
  EXPECT_EQ(hat->valueText->text, "Red hat");

  // The values run in a ring. From red, one step back lands on none; two steps forward pass red
  // and stop at blue, which Apply stores and the next launch still finds.
  Click(hat->prevValueButton);
  EXPECT_EQ(hat->valueText->text, "none");
  Click(hat->nextValueButton);
  Click(hat->nextValueButton);
  Click(absent->nextValueButton);
  // speed holds 9, which is none of its definitions, and absent has no definitions to step
  // through.
  EXPECT_TRUE(speed->valueText->text == "server was silent" &&
              absent->valueText->text == "server was silent");
  Click(panel->applyButton);
  EXPECT_FALSE(panel->root->IsActive());
  panel->OnApply();
  EXPECT_EQ(timesApplied, 1);
  EXPECT_EQ(ABMan::GetValue_Int(kSpeed), 9);

  StartWith({{"hat", "red"}});
  EXPECT_EQ(ABMan::GetValue_String(kHat), "blue");
}

TEST_F(AbTestsTest, ARowReadsAnEmptyValueOnceForEachOfItsDefinitions) {
  StartWith({});
  ABMan::Instance->allSettings();
  const auto panel = ABMan::Instance->testPanelPrefab->Instantiate()->Get<KelvaneSDK::TestABController>();
  panel->Init({}, ABMan::Instance->AB_entries);
  // No remote values arrive, so both entries are empty. hat lists red, blue and none, hence 3
  // reads; speed lists 1 and 2, hence 2.
  EXPECT_EQ(CountLogged("hat key's value has returned empty string"), 3);
  EXPECT_EQ(CountLogged("speed key's value has returned empty string"), 2);
}

TEST_F(AbTestsTest, AnEntryNamedLikeAConfigFieldSharesItsKeyWithAWarning) {
  StartWith({{"a", "blue"}});
  ABMan::Instance->AB_entries.push_back({.title = "a", .ab_type = ABtype{4}});
  ABMan::Instance->allSettings();
  ABManager::allSettings();
  // Both generations build the key AB_KEY_a, so ABManager reads the blue that was sent for ABMan's
  // entry.
  EXPECT_EQ(TakeWarnings(), Lines{"Duplicate keys: AB_KEY_a!"});
  EXPECT_EQ(ABManager::GetValueString("a"), "blue");
}

TEST_F(AbTestsTest, APanelWithoutEntriesAppliesAtOnce) {
  const auto panel = AbTestPanelTemplate()->Instantiate()->Get<KelvaneSDK::TestABController>();
  bool isApplied = false;
  panel->Init([&] { isApplied = true; }, {});
  EXPECT_TRUE(isApplied && !panel->root->IsActive());
}

TEST_F(AbTestsTest, TheOlderGenerationKeepsTheFirstConfigFetched) {
  EXPECT_FALSE(ABManager::isDataFetchComplete());
  ABManager::SetFetchedData({.a = -5});
  Restart();
  // The first fetch stored the fields it was not given as well, with 1.005 for c, so neither 7 nor
  // 2 replaces anything.
  ABManager::SetFetchedData({.a = 7, .b = "other", .c = 2});

  EXPECT_TRUE(ABManager::isDataFetchComplete());
  EXPECT_EQ(ABManager::GetValueString("a"), "-5");
  EXPECT_EQ(ABManager::GetValueInt("a"), 0);
  EXPECT_EQ(prefs::GetString("AB_KEY_c"), "1.005");
  EXPECT_EQ(ABManager::GetValueFloat("c"), 1.005f);
  EXPECT_FALSE(ABManager::GetValueBool("b"));
  EXPECT_THROW(ABManager::GetValueInt("d"), std::out_of_range);
}

TEST_F(AbTestsTest, TheOlderPanelOpensByItselfWithARowForEachVariable) {
  ABManager::SetFetchedData({.a = 0});
  const auto panel = PlayerConfigPanelTemplate()->Instantiate()->Get<::TestABController>();
  // Held now because the row is dropped from the list once the panel has set itself up with three.
  const auto spare = panel->modules.back();
  RunFrames();
  EXPECT_TRUE(::TestABController::isAB_trialValueSetupPending() && !panel->root->IsActive());
  RunFrames();
  ASSERT_EQ(panel->modules.size(), 3);
  EXPECT_FALSE(spare->object().IsActive());
  EXPECT_EQ(panel->modules[0]->valueText->text, "disabled");

  Click(panel->modules[0]->nextValueButton);
  Click(panel->modules[2]->prevValueButton);
  Click(panel->applyButton);
  EXPECT_FALSE(::TestABController::isAB_trialValueSetupPending() || panel->root->IsActive());
  EXPECT_EQ(
      (Lines{ABManager::GetValueString("a"), ABManager::GetValueString("b"), ABManager::GetValueString("c")}),
      (Lines{"1", "tomsel", "0"}));
}

}  // namespace
