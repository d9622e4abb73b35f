/*
 * Plays short generated clips and checks the picture on screen, the player's time and its state.
 * Times are chosen a little before and after a change, so that the checks don't depend on the
 * exact frame in which it happens.
 */
#include "platform/video/video_player.h"

#include "platform/render/screen.h"
#include "platform/storage/files.h"
#include "tests/support/media_test.h"

namespace {

class VideoPlayerTest : public MediaTest {
 protected:
  const Ref<VideoPlayer> player = Spawn<VideoPlayer>();
};

TEST_F(VideoPlayerTest, DrawsTheFrameThatIsDueUprightOnABlackScreen) {
  Device::Current().screenSize = {160, 320};
  player->clip = Video(1);
  player->Play();
  RunSeconds(0.46f);
  // By 0.46 s and then 0.54 s the same pixel has gone from dim to full green, so a new frame of
  // the clip fell due in between.
  EXPECT_NEAR(screen::Capture().GetPixel(80, 185).g, 0.25f, 0.05f);

  RunSeconds(0.08f);
  const Texture picture = screen::Capture();
  EXPECT_NEAR(picture.GetPixel(80, 185).g, 1, 0.05f);
  // Rows 185 and 135 lie 25 above and below the middle row, 160, so a picture drawn upside down
  // would swap their values. Row 215 is outside the picture.
  EXPECT_NEAR(picture.GetPixel(80, 135).g, 0, 0.05f);
  EXPECT_EQ(picture.GetPixel(80, 215), kBlack);
}

TEST_F(VideoPlayerTest, PlaysToTheEndOfItsLastFrameAndThenFromTheStartAgain) {
  player->clip = Video(2);
  // The second round shows that `Play` after the end starts from 0 again.
  for (int showing = 0; showing < 2; ++showing) {
    player->Play();
    RunSeconds(1.96f);
    EXPECT_NEAR(player->Time(), 1.96, 1e-3);
    RunSeconds(0.08f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(screen::Describe().flats.empty());
  }
}

TEST_F(VideoPlayerTest, AMissingOrDamagedFileIsAnErrorAndStaysStopped) {
  files::Write(PathOf("cut.mp4"), files::Read(Video(1)->path).substr(0, 100));
  Tone("sound", 0.1);
  for (const char* file : {"missing.mp4", "cut.mp4", "sound.wav"}) {
    player->clip = MakeAsset<VideoClip>(PathOf(file));
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(CountLogged(file), 1);
    // One error for each file: taking the errors also clears them for the next round.
    EXPECT_EQ(TakeErrors().size(), 1u);
  }
}

}  // namespace
