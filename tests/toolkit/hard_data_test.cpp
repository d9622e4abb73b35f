/*
 * Checks values that mirror a stored preference: constructing one reads the entry under its key or
 * stores the initial value, and SetValue writes through. Restart gives a fresh engine over the
 * same preferences, which shows what was really stored. Keys are recorded per value type, which
 * serves the duplicate warning and the cleaner.
 */
#include "toolkit/storage/hard_data.h"

#include "tests/support/engine_test.h"

namespace {

using HardDataTest = EngineTest;
using VEKT::HardData;

TEST_F(HardDataTest, EveryKindSurvivesARestartAndWinsOverTheInitialValue) {
  // An odd tick count this large does not fit a double exactly, so a detour through floating point
  // would change the last digit.
  const DateTime moment = *DateTime::FromTicks(637'000'000'000'000'001);
  HardData<int>("int", 5);
  HardData<bool>("bool", false).SetValue(true);
  HardData<float>("float", 0).SetValue(1.25f);
  HardData<std::string>("text", "").SetValue("grüß");
  HardData<DateTime>("date", {}).SetValue(moment);
  Restart();

  // Construction alone had stored the 5, so the new initial value 9 loses.
  EXPECT_EQ(HardData<int>("int", 9), 5);
  EXPECT_TRUE(HardData<bool>("bool", false));
  EXPECT_EQ(HardData<float>("float", 0), 1.25f);
  EXPECT_EQ(HardData<std::string>("text", "").value(), "grüß");
  EXPECT_EQ(HardData<DateTime>("date", {}).value(), moment);
  EXPECT_EQ(prefs::GetString("date"), "637000000000000001");
  // The same keys are used again after the restart, so the record of keys must not outlive the
  // engine.
  EXPECT_EQ(TakeWarnings(), Lines{});
}

TEST_F(HardDataTest, OddEntriesAreRewritten) {
  prefs::SetInt("flag", 7);
  EXPECT_TRUE(HardData<bool>("flag", false));
  EXPECT_EQ(prefs::GetInt("flag"), 1);

  // No number, a negative one, and one too large for 64 bits: each falls back to 42 and is
  // overwritten with it.
  for (const char* unreadable : {"soon", "-1", "99999999999999999999"}) {
    prefs::SetString(unreadable, unreadable);
    EXPECT_EQ(HardData<DateTime>(unreadable, *DateTime::FromTicks(42)).value().Ticks(), 42);
    EXPECT_EQ(prefs::GetString(unreadable), "42");
  }
}

TEST_F(HardDataTest, AnEntryOfAnotherKindGivesTheInitialValue) {
  for (const char* key : {"flag", "int", "float"}) prefs::SetString(key, "text");
  prefs::SetInt("text", 1);

  EXPECT_TRUE(HardData<bool>("flag", true));
  EXPECT_EQ(HardData<int>("int", 5), 5);
  EXPECT_EQ(HardData<float>("float", 0.5f), 0.5f);
  EXPECT_EQ(HardData<std::string>("text", "initial").value(), "initial");
}

TEST_F(HardDataTest, ARepeatedKeyWarnsAndKeepsItsOwnCopy) {
  HardData<int> first("K", 1);
  // Takes the stored 1 rather than its own 2, and does not follow when the first is set to 3.
  HardData<int> second("K", 2);
  first.SetValue(3);
  // No second warning, because this key belongs to another value type.
  HardData<bool>("K", false);

  EXPECT_EQ(second, 1);
  EXPECT_EQ(TakeWarnings(), Lines{"Duplicate keys: K!"});
  EXPECT_EQ(HardData<int>::keyList(), (Lines{"K", "K"}));
}

TEST_F(HardDataTest, TheCleanerSparesLiveValuesAndOtherLibraries) {
  HardData<int> own("own", 4);
  HardData<std::string>("text", "a");
  BasicHardData<int, struct OtherLibrary>("other", 1);
  VEKT::HardDataCleaner::Clean();

  EXPECT_FALSE(prefs::HasKey("own") || prefs::HasKey("text"));
  EXPECT_TRUE(prefs::HasKey("other"));
  // Writing the same value must still reach the preferences, as the cleaner removed the entry
  // while the object kept its 4.
  own.SetValue(own);
  EXPECT_EQ(prefs::GetInt("own"), 4);
}

TEST_F(HardDataTest, AnUnsupportedTypeLivesInMemoryOnly) {
  prefs::SetInt("K", 3);
  EXPECT_EQ(HardData<double>("K", 0.5), 0.5);
  EXPECT_EQ(TakeErrors(), (Lines{"Undefined setting type!!!", "Pref loading not defined for this type",
                                 "Pref saving not defined for this type"}));
  EXPECT_EQ(prefs::GetInt("K"), 3);
}

}  // namespace
