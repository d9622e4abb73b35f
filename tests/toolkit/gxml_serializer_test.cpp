/*
 * Checks that described structs turn into XML and back, both as files under the storage folder and
 * as plain strings. Describe lists the members whose names become elements, and the defaulted
 * comparisons let a whole object be checked after the round trip. Failures come in two kinds:
 * refused names, missing files and undescribed types are logged and give an empty result, while
 * bad data in a save or a file load throws. TakeErrors empties the log, so each check sees just
 * the messages since the last one.
 */
#include "toolkit/storage/gxml_serializer.h"

#include <thread>

#include "tests/support/engine_test.h"
#include "toolkit/currency/currency.h"

namespace {

using GxmlSerializerTest = EngineTest;

struct Slot {
  bool operator==(const Slot&) const = default;

  CurrencyType kind = CurrencyType::CASH;
  float share = 0;
};

constexpr auto Describe(Type<Slot>) {
  return Description("Slot", Member{"kind", &Slot::kind}, Member{"share", &Slot::share});
}

struct Hero {
  bool operator==(const Hero&) const = default;

  std::string name;
  int lives = 3;
  bool isBrave = false;
  std::vector<Slot> slots;
};

constexpr auto Describe(Type<Hero>) {
  return Description("Hero", Member{"name", &Hero::name}, Member{"lives", &Hero::lives},
                     Member{"isBrave", &Hero::isBrave}, Member{"slots", &Hero::slots});
}

TEST_F(GxmlSerializerTest, AFileIsAsciiAndReadsBackWholeAfterARestart) {
  // The name mixes a letter outside ASCII, the characters XML reserves and an emoji beyond 16
  // bits. The emoji must come out as the single reference &#x1F642;, since a pair of surrogate
  // references is not valid XML.
  const Hero hero{"Zoë <&> 🙂", -2, true, {{CurrencyType::XP, 0.1f}}};
  GXMLSerializer::Save(hero, "hero");
  Restart();

  EXPECT_EQ(GXMLSerializer::Load<Hero>("hero"), hero);
  EXPECT_EQ(files::Read(device.dataFolder + "/SerializedStorage/hero"),
            R"(<?xml version="1.0" encoding="us-ascii"?>
<Hero xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <name>Zo&#xEB; &lt;&amp;&gt; &#x1F642;</name>
  <lives>-2</lives>
  <isBrave>true</isBrave>
  <slots>
    <Slot>
      <kind>XP</kind>
      <share>0.1</share>
    </Slot>
  </slots>
</Hero>
)");
}

TEST_F(GxmlSerializerTest, AwkwardValuesSurviveAsText) {
  // Each name is easy to lose: an empty or blank text may be dropped, an XML parser turns a raw CR
  // LF into LF, and "]]>" may not stand unescaped in content.
  for (const char* name : {"", "  ", "a\r\nb\t", "]]>"}) {
    const Hero hero{.name = name, .slots = {{.share = -INFINITY}}};
    const std::string text = GXMLSerializer::GetXMLString(hero);
    EXPECT_NE(text.find("encoding=\"utf-16\""), text.npos);
    // The header names utf-16 although the text is held in a std::string, so reading must take the
    // characters as they are.
    EXPECT_EQ(GXMLSerializer::GetObjectFromXML<Hero>(text), hero);
  }
  // An unknown element is skipped, and members without an element keep their defaults, such as
  // lives = 3.
  EXPECT_EQ(GXMLSerializer::GetObjectFromXML<Hero>("<Hero><age>9</age></Hero>"), Hero{});
  EXPECT_EQ(GXMLSerializer::GetObjectFromXML<Hero>("<Hero><isBrave> 1 </isBrave></Hero>"),
            Hero{.isBrave = true});
}

TEST_F(GxmlSerializerTest, ARefusedOrFailedSaveLeavesTheEarlierFile) {
  // It has no Describe, which is what makes it not serializable.
  struct Unlisted {};
  const Hero first{.name = "first"};
  GXMLSerializer::Save(first, "hero");

  GXMLSerializer::Save_FullPath(Hero{}, GXMLSerializer::root() + "/hero", false);
  GXMLSerializer::Save(Unlisted{}, "hero");
  // The byte 0xFF never occurs in UTF-8, and the currency value 7 below has no listed name to
  // write. Both must fail without harming the file already there.
  EXPECT_THROW(GXMLSerializer::Save(Hero{.name = "\xff"}, "hero"), std::runtime_error);
  EXPECT_THROW(GXMLSerializer::Save(Hero{.slots = {{CurrencyType{7}}}}, "hero"), std::runtime_error);

  EXPECT_EQ(GXMLSerializer::Load<Hero>("hero"), first);
  EXPECT_FALSE(GXMLSerializer::Load<Unlisted>("hero"));
  EXPECT_FALSE(GXMLSerializer::Load<Hero>("nobody"));
  // Only four lines are expected, since the two saves that threw log nothing.
  EXPECT_EQ(TakeErrors(),
            (Lines{"File already exists", "Data Object passed on GXMLSerializer is not serializable",
                   "Loading Failed, cause the type is not serializble!!", "File wasn't found!!"}));
}

TEST_F(GxmlSerializerTest, ANameThatLeadsOutOfTheFolderIsRefusedAndTheFileThereStays) {
  const std::string outside = device.dataFolder + "/notes";
  files::Write(outside, "mine");
  // The second name starts inside the folder and climbs out later, so looking at its beginning is
  // not enough; the last one is an absolute path.
  for (const std::string& name : Lines{"../notes", "sub/../../notes", "..", outside}) {
    GXMLSerializer::Save(Hero{}, name);
    EXPECT_FALSE(GXMLSerializer::Load<Hero>(name));
    EXPECT_FALSE(GXMLSerializer::FileExistsInGXMLRoot(name));
    // One message each from Save, Load and FileExistsInGXMLRoot.
    EXPECT_EQ(TakeErrors(), Lines(3, "The file name \"" + name + "\" leads out of the storage folder"));
  }
  EXPECT_EQ(files::Read(outside), "mine");

  GXMLSerializer::Save(Hero{.name = "deep"}, "sub/hero");
  EXPECT_EQ(GXMLSerializer::Load<Hero>("sub/hero"), Hero{.name = "deep"});
}

TEST_F(GxmlSerializerTest, AFolderIsNotAFile) {
  GXMLSerializer::Save(Hero{}, "sub/hero");
  for (const char* name : {"", "sub", "sub/"}) {
    EXPECT_FALSE(GXMLSerializer::FileExistsInGXMLRoot(name));
    EXPECT_FALSE(GXMLSerializer::Load<Hero>(name));
    // Only Load reports here; asking whether a folder exists as a file answers false silently.
    EXPECT_EQ(TakeErrors(), Lines{"File wasn't found!!"});
  }
}

TEST_F(GxmlSerializerTest, BadXmlThrowsFromAFileAndIsLoggedFromAText) {
  // Holds 100,000 nested elements. A reader that recursed without a limit would exhaust the stack
  // instead of throwing.
  std::string bottomless;
  for (const char* tag : {"<Hero>", "</Hero>"}) {
    for (int depth = 0; depth < 100'000; ++depth) bottomless += tag;
  }
  for (const std::string& text : Lines{"", "<Hero>", "<Slot/>", "<Hero/><Hero/>", bottomless,
                                       "<Hero><lives>99999999999</lives></Hero>"}) {
    files::Write(GXMLSerializer::root() + "/bad", text);
    EXPECT_THROW(GXMLSerializer::Load<Hero>("bad"), std::runtime_error);
    EXPECT_FALSE(GXMLSerializer::GetObjectFromXML<Hero>(text));
    // The one message comes from GetObjectFromXML; the load from the file reports by its exception
    // alone.
    EXPECT_EQ(TakeErrors().size(), 1);
  }
}

TEST_F(GxmlSerializerTest, OtherThreadsCanSaveLoadAndFailOnceTheRootIsKnown) {
  constexpr int kThreads = 4, kRounds = 100;
  // Has to run before the threads start, so that none of them is the first to work out the root.
  // It must not create the folder yet.
  GXMLSerializer::InitializeRootForThreading();
  EXPECT_FALSE(files::Exists(device.dataFolder + "/SerializedStorage"));
  const auto work = [](int thread) {
    // Each thread has a file of its own, so a value read back can be compared with the one just
    // written.
    const std::string name = "numbers" + std::to_string(thread);
    for (int round = 0; round < kRounds; ++round) {
      GXMLSerializer::Save(std::vector{thread, round}, name);
      // Leaving early cuts the number of logged errors, so a mismatch in any thread shows up in
      // the total below.
      if (GXMLSerializer::Load<std::vector<int>>(name) != std::vector{thread, round}) return;
      GXMLSerializer::Load<Hero>("nobody");
      GXMLSerializer::Save(Hero{}, "../nobody");
    }
  };
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(work, thread);
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(GXMLSerializer::Load<std::vector<int>>("numbers3"), (std::vector{3, kRounds - 1}));
  // Two errors per round, from the missing file and the refused name: 2 * 4 * 100 = 800.
  EXPECT_EQ(TakeErrors().size(), 2u * kThreads * kRounds);
}

}  // namespace
