#include "core/storage/saved_data.h"

#include "core/storage/save_load_operation.h"
#include "tests/support/engine_test.h"

namespace quorin::core {
namespace {

using SavedDataTest = EngineTest;

TEST_F(SavedDataTest, TheDefaultIsStoredOnlyForANewKey) {
  std::vector<int> heard;
  const auto listen = [&](int value) { heard.push_back(value); };
  SavedData<int>("lives", 5, listen).SetData(7);
  Restart();
  SavedData<int> lives("lives", 5, listen);
  EXPECT_EQ(heard, (std::vector{5, 7, 7}));

  SavedData<int>("lives", 0).SetData(2);
  EXPECT_EQ(lives.GetData(), 2);
  EXPECT_EQ(SavedData<int>::ListOfKeys(), Lines{"lives"});
}

TEST_F(SavedDataTest, EveryListenerHearsEachWriteAndEachNewListener) {
  Lines heard;
  PlayerPrefData<std::string> name("name", "Ann", [&](std::string value) { heard.push_back("1 " + value); });
  name.RegisterOnValueChangedEvent([&](std::string value) { heard.push_back("2 " + value); });
  name.SetData("Ann");
  EXPECT_EQ(heard, (Lines{"1 Ann", "1 Ann", "2 Ann", "1 Ann", "2 Ann"}));
}

TEST_F(SavedDataTest, EachTypeHasItsStoredForm) {
  const DateTime moment = *DateTime::From({2021, 3, 4, 18, 5, 9});
  const SavedData<bool> flag("flag", true);
  EXPECT_EQ(prefs::GetInt("flag"), 1);
  prefs::SetInt("flag", 2);
  EXPECT_FALSE(flag.GetData());
  EXPECT_EQ(SavedData<float>("float", 0.1f).GetData(), 0.1f);
  EXPECT_EQ(SavedData<double>("double", 1.0 / 3).GetData(), 0.333333333333333);
  EXPECT_EQ(SavedData<DateTime>("date", moment).GetData(), moment);
  EXPECT_EQ(prefs::GetString("date"), "3/4/2021 18:05:09");
}

TEST_F(SavedDataTest, ADoubleSurvivesAChangeOfCulture) {
  Device::Current().culture.decimalSeparator = ',';
  const SavedData<double> cash("cash", 2.5);
  EXPECT_EQ(prefs::GetString("cash"), "2,5");
  Device::Current().culture.decimalSeparator = '.';
  EXPECT_EQ(cash.GetData(), 2.5);
}

TEST_F(SavedDataTest, UnreadableTextIsAnErrorAndYieldsTheDefault) {
  prefs::SetString("junk", "junk");
  EXPECT_EQ(SavedData<double>("junk", 9).GetData(), 0);
  EXPECT_EQ(SavedData<DateTime>("junk", {}).GetData(), DateTime::From({2020, 1, 1}));
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(SavedDataTest, AnUnsupportedTypeIsNeverStored) {
  SavedData<long> big("big", 3);
  big.SetData(4);
  EXPECT_EQ(TakeErrors(), (Lines{"Invalid DataType for Value : 3", "Invalid DataType for Value : 4"}));
  EXPECT_FALSE(prefs::HasKey("big"));
  EXPECT_EQ(big.GetData(), 0);
}

struct Profile {
  void serialize(auto& archive) { archive(name, scores); }
  bool operator==(const Profile&) const = default;

  std::string name;
  std::vector<int> scores;
};

TEST_F(SavedDataTest, AnObjectComesBackFromItsFileUnlessThatIsMissingOrDamaged) {
  const Profile ann{"Ann", {3, 1}};
  Lines story;
  const auto load = [&] {
    SaveLoadOperation::LoadData<Profile>(
        [&] { story.push_back("missing"); },
        [&](Profile loaded) { story.push_back(loaded == ann ? "equal" : "other"); }, "profile", "dat");
  };
  load();
  SaveLoadOperation::SaveData(
      ann, [&] { story.push_back("saved"); }, "profile", "dat");
  load();
  const std::string path = device.dataFolder + "/profile.dat";
  EXPECT_EQ(TakeInfo(), Lines{"SavedFile : " + path});

  files::Write(path, "junk");
  EXPECT_THROW(load(), std::runtime_error);
  EXPECT_EQ(story, (Lines{"missing", "saved", "equal"}));
}

}  // namespace
}  // namespace quorin::core
