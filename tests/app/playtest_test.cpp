/*
 * Runs the built `playtest` program as a separate process and checks its exit status and what it
 * prints. Tests that play a level write their steps to a take file in a temporary folder and name
 * it on the command line. `output` holds the latest run only, so expectations must follow the run
 * that they are about.
 */
#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "tests/app/process.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Runs the driver as a program.
class PlaytestTest : public testing::Test {
 protected:
  // Waits before reading, so that `output` is complete, error messages included.
  int Run(const std::string& arguments) {
    Process driver(BuiltProgram("playtest") + " " + arguments);
    const int status = driver.Wait();
    output = driver.Output();
    return status;
  }

  // Gives the whole option, ready for the command line. Each call writes to the same path, so run
  // one take before making the next.
  std::string TakeFile(std::string_view steps) {
    files::Write(folder.Path() + "/take", steps);
    return "--take " + folder.Path() + "/take";
  }

  TemporaryFolder folder;
  std::string output;
};

TEST_F(PlaytestTest, ItListsTheLevelsInPlayingOrder) {
  EXPECT_EQ(Run("--list"), 0);
  EXPECT_THAT(output, StartsWith("jump\nhigh_jump\n"));
}

TEST_F(PlaytestTest, JoinedTakesPlayOnAndTheDataFolderKeepsThePlace) {
  const std::string data = " --data " + folder.Path() + "/data";
  // One process plays the lost jump, the restart and the won jump, which gives the two outcomes in
  // that order; the last click moves on to `high_jump`.
  const std::string steps = files::Read("tests/takes/jump.fail") + "click restart\n" +
                            files::Read("tests/takes/jump.pass") + "click next\n";
  EXPECT_EQ(Run(TakeFile(steps) + data), 0);
  EXPECT_THAT(output,
              StartsWith(R"({"scene":"high_jump","outcomes":["fail","complete"],"errors":0,"frames":)"));

  // No `--scene` is given, so the level can be known from the data folder alone.
  EXPECT_EQ(Run(TakeFile("wait start\nshot here") + data + " --shots " + folder.Path() + "/shots"), 0);
  EXPECT_THAT(output, HasSubstr(R"("scene":"high_jump")"));
  EXPECT_TRUE(files::Exists(folder.Path() + "/shots/here.png"));
}

TEST_F(PlaytestTest, ItReportsTheRingAndTheLimbTipOfEachHandleOnScreen) {
  EXPECT_EQ(Run(TakeFile("wait start\ntap\nwait handles") + " --scene jump"), 0);
  EXPECT_THAT(output, HasSubstr(R"("handles":[{"limb":"left_leg","ring":[)"));
  EXPECT_THAT(output, HasSubstr(R"({"limb":"right_leg","ring":[)"));
  EXPECT_THAT(output, HasSubstr(R"("tip":[)"));

  // Without the tap no handles appear, and the list is then printed empty, not left out.
  EXPECT_EQ(Run(TakeFile("wait start") + " --scene jump"), 0);
  EXPECT_THAT(output, HasSubstr(R"("handles":[])"));
}

TEST_F(PlaytestTest, ItSaysWhatItTakesAndReportsWhereHeStoodWhenTheHandlesAppeared) {
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_THAT(output, HasSubstr("--hitches S:T      that share S of frames lasts T seconds"));

  EXPECT_EQ(Run(TakeFile("wait start") + " --scene jump"), 0);
  EXPECT_THAT(output, HasSubstr(R"("standstill":null)"));
  // Only the whole part is pinned: anything from 12 up to 13 passes.
  EXPECT_EQ(Run(TakeFile("wait start\ntap\nwait handles") + " --scene jump --hitches 0.2:0.1 --seed 7"), 0);
  EXPECT_THAT(output, HasSubstr(R"("standstill":12.)"));
}

// Status 1 means that a take got stuck while playing, and 2 that its steps or options could not be
// used.
TEST_F(PlaytestTest, ItsExitStatusTellsBeingStuckFromBadInput) {
  const struct {
    const char* steps;
    const char* arguments;
    int status;
    const char* reason;
  } cases[]{
      {"wait start\nwait panel", "--fps 5", 1, "line 2 (wait panel): gave up"},
      {"wait start\ndrag head 0 0", "", 1, "handle is not on screen"},
      {"wait start\nclick continue", "", 1, "button is not on screen"},
      {"drag tail 0 0", "", 2, "no limb"},
      {"wait nan", "", 2, "no number"},
      {"shot ../escape", "", 2, "cannot be a path"},
      {"", "--scene nowhere", 2, "no scene"},
      {"", "--size 540", 2, "no size"},
      {"", "--fps 0", 2, "no whole number"},
      {"", "--shots", 2, "usage"},
      {"", "--hitches 0.1", 2, "no share and length"},
      {"", "--hitches 2:0.1", 2, "share of hitches"},
      {"", "--hitches 0.1:0", 2, "more than 0 s"},
  };
  for (const auto& [steps, arguments, status, reason] : cases) {
    // The arguments come last, so the bare `--shots` has no value after it.
    EXPECT_EQ(Run(TakeFile(steps) + " " + arguments), status) << steps << arguments;
    EXPECT_THAT(output, HasSubstr(reason));
  }
}

}  // namespace
