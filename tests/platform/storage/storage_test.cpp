/*
 * Checks that preferences and files survive restarts, damage, failed writes and a killed process.
 * Restart shuts the engine down, which saves, and starts it again on the data folder, so a value
 * found afterwards has been through the disk. Several tests go beneath the interface and plant
 * files of their own, which is possible only while no engine is about to save over them.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/storage/files.h"
#include "platform/storage/object_file.h"
#include "platform/storage/prefs.h"
#include "tests/support/engine_test.h"

namespace {

class StorageTest : public EngineTest {
 protected:
  std::string InDataFolder(const std::string& name) const { return device.dataFolder + "/" + name; }
};

struct Diarist final : Component {
  void OnFocus(bool) override { prefs::SetInt("focus", 1); }
  void OnQuit() override { prefs::SetInt("quit", 1); }
  void OnDestroy() override { prefs::SetInt("destroy", 1); }
};

TEST_F(StorageTest, PreferencesKeepTheirValuesAndKindsAcrossARestart) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  // The space after \0 keeps 12 out of the octal escape.
  const std::string awkward("'); DROP TABLE prefs;\0 12", 25);
  prefs::SetInt("level", -7);
  prefs::SetFloat("volume", 2);
  prefs::SetString("digits", "12");
  prefs::SetString(awkward, awkward);
  Restart();

  EXPECT_EQ(prefs::GetInt("level"), -7);
  EXPECT_EQ(prefs::GetFloat("volume"), 2);
  EXPECT_EQ(prefs::GetString(awkward), awkward);
  // Asking for another kind gives the default and does not convert, even for the text "12".
  EXPECT_EQ(prefs::GetInt("volume", 5), 5);
  EXPECT_EQ(prefs::GetInt("digits", 5), 5);
  EXPECT_EQ(prefs::GetString("level", "none"), "none");
}

TEST_F(StorageTest, DeletionsLast) {
  for (const char* key : {"a", "b"}) prefs::SetInt(key, 1);
  // Both keys are on disk before the deletion, so dropping an unsaved value would not be enough to
  // pass.
  prefs::Save();
  prefs::DeleteKey("a");
  Restart();
  EXPECT_FALSE(prefs::HasKey("a"));
  EXPECT_TRUE(prefs::HasKey("b"));

  prefs::DeleteAll();
  prefs::SetInt("c", 1);
  Restart();
  EXPECT_FALSE(prefs::HasKey("b"));
  EXPECT_TRUE(prefs::HasKey("c"));
}

TEST_F(StorageTest, WhatScriptsWriteOnFocusLossAndAtTheVeryEndIsSaved) {
  Spawn<Diarist>();
  engine->SetFocused(false);
  // Reads the raw file while the engine still runs, which shows that losing focus saves at once
  // and not just at shutdown.
  EXPECT_NE(files::Read(InDataFolder("prefs.db")).find("focus"), std::string::npos);
  Restart();
  EXPECT_TRUE(prefs::HasKey("quit"));
  // OnDestroy runs during the shutdown, so the last save has to come after it.
  EXPECT_TRUE(prefs::HasKey("destroy"));
}

TEST_F(StorageTest, EachDamagedFileIsSetAsideAndTheGameStartsFresh) {
  prefs::SetInt("level", 3);
  engine.reset();
  const std::string cutShort = files::Read(InDataFolder("prefs.db")).substr(0, 5000);

  for (const auto& [bytes, aside] :
       {std::pair{cutShort, "prefs.db.damaged"}, {"rubbish", "prefs.db.damaged-2"}}) {
    // From the second round on an engine is running, and its save at shutdown would overwrite the
    // planted bytes if it came later.
    engine.reset();
    files::Write(InDataFolder("prefs.db"), bytes);
    Restart();
    EXPECT_FALSE(prefs::HasKey("level"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The second damaged file gets a name of its own, so the first one is kept as well.
    EXPECT_EQ(files::Read(InDataFolder(aside)), bytes);
    prefs::SetInt("level", 4);
  }
  Restart();
  EXPECT_EQ(prefs::GetInt("level"), 4);
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsAnErrorAndNothingIsForgotten) {
  const std::string obstacle = InDataFolder("obstacle");
  // A plain file stands where a folder is needed, so making "data" below it fails even for a user
  // with full rights.
  files::Write(obstacle, "");
  device.dataFolder = obstacle + "/data";
  Restart();
  prefs::SetInt("level", 3);
  prefs::Save();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(prefs::GetInt("level"), 3);

  std::filesystem::remove(obstacle);
  // With the obstacle gone, the save at shutdown can write the value that was kept in memory.
  Restart();
  EXPECT_EQ(prefs::GetInt("level"), 3);
}

TEST_F(StorageTest, AKillWhileSavingLeavesOneWholeState) {
  constexpr int kKeys = 50;
  const auto saveRound = [](int round) {
    for (int key = 0; key < kKeys; ++key) prefs::SetInt(std::to_string(key), round);
    prefs::Save();
  };
  saveRound(1);
  for (int attempt = 1; attempt <= 8; ++attempt) {
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    // In the child `saver` is 0 and the loop runs until the kill; the parent skips it.
    for (int round = 2; saver == 0; ++round) saveRound(round);
    // The pauses grow from 3 to 24 ms, so that the kills land at different points of a save.
    usleep(attempt * 3000);
    kill(saver, SIGKILL);
    // Waits until the child is really gone, so that it no longer has the file open when the engine
    // restarts.
    waitpid(saver, nullptr, 0);

    Restart();
    ASSERT_GE(prefs::GetInt("0"), 1);
    // Equal values in all 50 keys mean that a save counts as a whole or not at all.
    for (int key = 1; key < kKeys; ++key) ASSERT_EQ(prefs::GetInt(std::to_string(key)), prefs::GetInt("0"));
  }
}

TEST_F(StorageTest, AFailedWriteLeavesTheEarlierFile) {
  const std::string path = InDataFolder("save");
  files::Write(path, "earlier");
  // Relies on files::Write filling the draft before it touches the real file. Writing to /dev/full
  // fails as on a full disk.
  std::filesystem::create_symlink("/dev/full", path + ".draft");
  EXPECT_THROW(files::Write(path, "later"), std::runtime_error);
  EXPECT_EQ(files::Read(path), "earlier");
}

TEST_F(StorageTest, AnObjectFileThatIsCutShortOrForeignIsRefused) {
  const std::string path = InDataFolder("names");
  object_file::Save(path, Lines{"Ann", "Bo\nb"});
  EXPECT_EQ(object_file::Load<Lines>(path), (Lines{"Ann", "Bo\nb"}));
  // The file is whole, but it holds another type than the one asked for.
  EXPECT_THROW(object_file::Load<std::string>(path), std::runtime_error);

  const std::string whole = files::Read(path);
  for (const std::string& bytes :
       {whole.substr(0, whole.size() - 1), std::string(64, '\xff'), std::string()}) {
    files::Write(path, bytes);
    EXPECT_THROW(object_file::Load<Lines>(path), std::runtime_error);
  }
}

}  // namespace
