/*
 * Checks how single values and whole objects are stored, read back and announced to listeners.
 * Listener components write what they hear into lists owned by the test, so the lists remain
 * readable after a restart or the listener's destruction. Reads go to the stored preferences, so a
 * test can change a value through another object or prefs itself and see the result.
 */
#include "core/storage/saved_data.h"

#include "core/storage/save_load_operation.h"
#include "tests/support/engine_test.h"

namespace quorin::core {
namespace {

/// Notes what its saved values tell it in a list that outlives it.
template <class T>
struct Listener final : Component {
  // Two methods with the same effect let one listener register twice under different member
  // functions.
  void Hear(T value) { heard->push_back(value); }
  void HearAgain(T value) { heard->push_back(value); }

  std::vector<T>* heard;
};

class SavedDataTest : public EngineTest {
 protected:
  template <class T>
  Ref<Listener<T>> Listen(std::vector<T>& heard) {
    return Spawn<Listener<T>>([&](Listener<T>& listener) { listener.heard = &heard; });
  }
};

TEST_F(SavedDataTest, TheDefaultIsStoredOnlyForANewKey) {
  std::vector<int> heard;
  SavedData<int>("lives", 5, Listen(heard), &Listener<int>::Hear).SetData(7);
  Restart();
  SavedData<int> lives("lives", 5, Listen(heard), &Listener<int>::Hear);
  // The new key announces its default 5, then the write of 7. After the restart the stored 7 is
  // heard and the default is passed over.
  EXPECT_EQ(heard, (std::vector{5, 7, 7}));

  SavedData<int>("lives", 0).SetData(2);
  // The write went through a different object, so the value must come from the store and not from
  // a copy held in this one.
  EXPECT_EQ(lives.GetData(), 2);
  EXPECT_EQ(SavedData<int>::ListOfKeys(), Lines{"lives"});
}

TEST_F(SavedDataTest, EveryListenerHearsEachWriteAndEachNewListener) {
  Lines heard;
  const auto listener = Listen(heard);
  PlayerPrefData<std::string> name("name", "Ann", listener, &Listener<std::string>::Hear);
  name.RegisterOnValueChangedEvent(listener, &Listener<std::string>::HearAgain);
  name.SetData("Bob");
  // The constructor's registration gives one "Ann", the second registration makes both methods
  // hear it again, and the write reaches both.
  EXPECT_EQ(heard, (Lines{"Ann", "Ann", "Ann", "Bob", "Bob"}));
}

TEST_F(SavedDataTest, AListenerCanBeRemovedAndDiesWithItsOwner) {
  std::vector<int> byTheRemoved, byTheDead, byTheKept;
  const auto removed = Listen(byTheRemoved), dead = Listen(byTheDead), kept = Listen(byTheKept);
  SavedData<int> lives("lives", 5, removed, &Listener<int>::Hear);
  PlayerPrefData<int> score("score", 0, dead, &Listener<int>::Hear);
  score.RegisterOnValueChangedEvent(removed, &Listener<int>::Hear);
  score.RegisterOnValueChangedEvent(kept, &Listener<int>::Hear);
  lives.OnValueChangedEvent().Remove(removed, &Listener<int>::Hear);
  score.OnValueChangedEvent.Remove(removed, &Listener<int>::Hear);
  dead->object().Destroy();
  RunFrames();

  lives.SetData(4);
  score.SetData(1);
  // Each registration on the score repeats 0 to those already there: the removed one hears it
  // twice after its 5, the dead one three times. The final writes reach just the one that was
  // kept.
  EXPECT_EQ(byTheRemoved, (std::vector{5, 0, 0}));
  EXPECT_EQ(byTheDead, (std::vector{0, 0, 0}));
  EXPECT_EQ(byTheKept, (std::vector{0, 1}));
}

TEST_F(SavedDataTest, EachTypeHasItsStoredForm) {
  const DateTime moment = *DateTime::From({2021, 3, 4, 18, 5, 9});
  const SavedData<bool> flag("flag", true);
  EXPECT_EQ(prefs::GetInt("flag"), 1);
  prefs::SetInt("flag", 2);
  // A stored 2 reads as false, so true means exactly 1 and not any nonzero number.
  EXPECT_FALSE(flag.GetData());
  EXPECT_EQ(SavedData<float>("float", 0.1f).GetData(), 0.1f);
  // Doubles are kept as text with 15 significant digits, so a third comes back slightly changed,
  // unlike the float above.
  EXPECT_EQ(SavedData<double>("double", 1.0 / 3).GetData(), 0.333333333333333);
  EXPECT_EQ(SavedData<DateTime>("date", moment).GetData(), moment);
  EXPECT_EQ(prefs::GetString("date"), "3/4/2021 18:05:09");
}

TEST_F(SavedDataTest, ADoubleSurvivesAChangeOfCulture) {
  Device::Current().culture.decimalSeparator = ',';
  const SavedData<double> cash("cash", 2.5);
  EXPECT_EQ(prefs::GetString("cash"), "2,5");
  Device::Current().culture.decimalSeparator = '.';
  // The text still holds a comma, yet it is read correctly after the separator has changed.
  EXPECT_EQ(cash.GetData(), 2.5);
}

TEST_F(SavedDataTest, UnreadableTextIsAnErrorAndYieldsTheDefault) {
  prefs::SetString("junk", "junk");
  // The fallback belongs to the type: 0 comes back, not the 9 given to the constructor. The key
  // already exists, so that 9 is not stored either.
  EXPECT_EQ(SavedData<double>("junk", 9).GetData(), 0);
  EXPECT_EQ(SavedData<DateTime>("junk", {}).GetData(), DateTime::From({2020, 1, 1}));
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(SavedDataTest, AnUnsupportedTypeIsNeverStored) {
  SavedData<long> big("big", 3);
  big.SetData(4);
  // Both the constructor and the write report an error, and reading yields 0 because nothing was
  // stored.
  EXPECT_EQ(TakeErrors(), (Lines{"Invalid DataType for Value : 3", "Invalid DataType for Value : 4"}));
  EXPECT_FALSE(prefs::HasKey("big"));
  EXPECT_EQ(big.GetData(), 0);
}

struct Profile {
  // One function serves both saving and loading, so a field left out here would come back empty.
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
  // Damaged content throws out of the load and calls neither callback, which is why the story
  // gains no fourth entry.
  EXPECT_THROW(load(), std::runtime_error);
  EXPECT_EQ(story, (Lines{"missing", "saved", "equal"}));
}

}  // namespace
}  // namespace quorin::core
