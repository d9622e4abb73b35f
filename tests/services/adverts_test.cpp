/*
 * Plays demo adverts of a chosen length through the ads controller and checks when they can be
 * left, what they pay and when the next one is ready. A test calls StartAdverts, shows an advert
 * with Note callbacks, then runs time and clicks; notes holds the callbacks in the order they
 * came. The last test does the same for the end event of the video controller.
 */
#include "platform/video/video_player.h"
#include "services/network/network_reachability_controller.h"
#include "services/video/video_player_controller.h"
#include "tests/services/demo_advert_test.h"

namespace quorin::gameplay::service {
namespace {

// Compared as whole lines with the logged errors, so both texts must match the controller's letter
// for letter, its spelling included.
const std::string kNoRewarded =
    "'RewardedVideAd' not ready yet. Please use 'IsRewardedVideoAdReady' to ensure to show your ad";
const std::string kNoInterstitial =
    "'InterstetialAd' not ready yet. Please use 'IsInterstetialAdReady' to ensure to show your ad";

class AdvertsTest : public DemoAdvertTest {
 protected:
  // The callback keeps the pointer, not the text, so pass only strings that outlive it, such as
  // literals. It also writes to the fixture and must not run after the test has ended.
  UniversalAdsController::Callback Note(const char* what) {
    return [=, this] { notes.push_back(what); };
  }

  Lines notes;
};

TEST_F(AdvertsTest, ARewardedAdvertCannotBeSkippedPaysAtItsEndAndIsReadyAgainLater) {
  StartAdverts(7);
  ads->ShowRewardVideoAd(Note("paid"), Note("closed"));
  RunSeconds(6.9f);
  EXPECT_FALSE(skip->IsLive() || close->IsLive());
  EXPECT_EQ(notes, Lines{});
  RunSeconds(5);
  EXPECT_TRUE(ads->afterAdImageReference->IsActive());
  EXPECT_EQ(ads->afterAdImageReference->Get<Image>()->texture, ads->afterAdSprite.texture);

  Click(close);
  EXPECT_EQ(notes, (Lines{"paid", "closed"}));
  EXPECT_FALSE(ads->cameraReference->IsActive());
  // The three seconds of preparation count from the click on close, not from the end of the video
  // almost five seconds earlier: not ready at 2.9, ready at 3.1.
  RunSeconds(2.9f);
  EXPECT_FALSE(ads->IsRewardedVideoAdReady());
  RunSeconds(0.2f);
  EXPECT_TRUE(ads->IsRewardedVideoAdReady());
}

TEST_F(AdvertsTest, AnInterstitialCanBeSkippedAfterFiveSecondsAndStaysClosedHoweverQuickly) {
  StartAdverts(10);
  ads->ShowInterstetialAd(Note("closed"), Note("skipped"));
  RunSeconds(4.9f);
  EXPECT_FALSE(skip->IsLive());
  ASSERT_TRUE(RunUntil([&] { return skip->IsLive(); }, 0.25f));

  // Skip and close are clicked back to back. Both callbacks must come, in that order, and nothing
  // may bring the video or the close button back afterwards.
  Click(skip);
  Click(close);
  RunSeconds(0.1f);
  EXPECT_EQ(notes, (Lines{"skipped", "closed"}));
  EXPECT_FALSE(ads->object().Get<VideoPlayer>()->IsPlaying() || close->object().IsActiveSelf());
  RunSeconds(2);
  EXPECT_TRUE(ads->IsInterstetialAdReady());
  EXPECT_EQ(TakeInfo(), (Lines{"DemoVideoAd - NotReady", "DemoVideoAd - Ready"}));
}

TEST_F(AdvertsTest, ARefusedRequestReplacesTheCallbacksUnlessItsKindIsOnScreen) {
  StartAdverts(1);
  ads->ShowRewardVideoAd(Note("viewer paid"), Note("viewer closed"));
  // Refused while the rewarded advert is on screen, as is the next request during its end card.
  // Their callbacks are dropped, and the viewer is still paid.
  ads->ShowRewardVideoAd(Note("intruder"));
  RunSeconds(2);
  ads->ShowRewardVideoAd(Note("intruder"));
  Click(close);

  // Refused as well, as the next advert is still being prepared, but with none on screen its
  // callbacks take over. The success event gives "latecomer"; the closed event gives nothing,
  // because no closed callback was passed and the viewer's is gone.
  ads->ShowRewardVideoAd(Note("latecomer"));
  ads->InvokeSuccessfulEventForRewardVideoAd();
  ads->InvokeClosedEventForRewardVideoAd();
  EXPECT_EQ(notes, (Lines{"viewer paid", "viewer closed", "latecomer"}));
  EXPECT_EQ(TakeErrors(), Lines(3, kNoRewarded));
}

TEST_F(AdvertsTest, AnAdvertShownOverAnotherPaysOnceAndLeavesBothKindsAvailable) {
  StartAdverts(1);
  ads->ShowInterstetialAd();
  // Leaves the interstitial unfinished, so the rewarded advert opens on top of it. The three
  // seconds after the close then cover the preparation time of both kinds.
  RunSeconds(0.3f);
  ads->ShowRewardVideoAd(Note("paid"));
  RunSeconds(2);
  Click(close);
  RunSeconds(3);
  EXPECT_EQ(notes, Lines{"paid"});
  EXPECT_TRUE(ads->IsInterstetialAdReady() && ads->IsRewardedVideoAdReady());
}

TEST_F(AdvertsTest, AVideoThatCannotBePlayedPaysNothingAndCanBeClosed) {
  StartAdverts(1);
  // The clip cannot be played, yet the close button must still appear, or the player would be
  // stuck.
  ads->object().Get<VideoPlayer>()->clip = MakeAsset<VideoClip>("missing.y4m");
  ads->ShowRewardVideoAd(Note("paid"), Note("closed"));
  RunSeconds(1);
  Click(close);
  EXPECT_EQ(notes, Lines{"closed"});
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(AdvertsTest, WithoutTheDemoNothingIsReadyAndTheBannerOnlyRegisters) {
  Device::Current().reachability = [] { return Reachability::NotReachable; };
  Spawn<NetworkReachabilityController>();
  ads = Spawn<UniversalAdsController>([](auto& it) { it.showBannerAd = true; });
  RunSeconds(2.1f);
  ads->ShowRewardVideoAd();
  ads->ShowInterstetialAd();
  EXPECT_EQ(TakeErrors(), (Lines{kNoRewarded, kNoInterstitial}));

  ads->EnableBannerAd();
  EXPECT_EQ(CountLogged("already been added"), 1);
  TakeErrors();
}

TEST_F(AdvertsTest, AVideoControllerReportsTheEndOnceAndNeverEarly) {
  // Pairs a video's length with the time at which its end is reported. A one-second video reports
  // at 2.5 seconds, a four-second one at 4, and the checks fall a tenth of a second on either
  // side.
  for (const auto& [length, end] : {std::pair{1.f, 2.5f}, {4.f, 4.f}}) {
    notes.clear();
    Spawn<VideoPlayerController>([&](VideoPlayerController& it) {
      it.object().Add<VideoPlayer>()->clip = Video(length);
      it.OnVideoEnd.Add(Note("end"));
    });
    RunSeconds(end - 0.1f);
    EXPECT_EQ(notes, Lines{});
    RunSeconds(0.2f);
    EXPECT_EQ(notes, Lines{"end"});
  }
}

}  // namespace
}  // namespace quorin::gameplay::service
