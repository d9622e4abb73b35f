/*
 * Walks the consent dialog as a player would, by clicking its buttons and toggles, and checks the
 * pages shown, the answer handed back and what GDPRMan keeps and passes on. The constructor starts
 * the SDK for each test. Answers reach GDPRMan either through the dialog or by a direct call of
 * OnGDPRFlowResult, which lets a test skip the pages.
 */
#include "platform/storage/prefs.h"
#include "platform/ui/ui_rect.h"
#include "platform/vendor/local_advert_sdk.h"
#include "sdk/consent/gdpr_flow_controller.h"
#include "sdk/consent/gdpr_man.h"
#include "sdk/consent/quick_link_button.h"
#include "tests/sdk/sdk_resource_test.h"

namespace {

using namespace KelvaneSDK;

class ConsentTest : public SdkResourceTest {
 protected:
  ConsentTest() { StartSdk(); }

  static GDPRFlowController& Dialog() { return *GDPRMan::gdprCanvas(); }

  /// The names of the pages that show.
  static Lines Shown() {
    Lines names;
    for (const Transform* page : Dialog().panelRoot->Children()) {
      if (page->object().IsActive()) names.push_back(page->object().name);
    }
    return names;
  }

  /// Clicks whichever of the two buttons says `label`.
  void Choose(const std::string& label) {
    // A failed ASSERT leaves only this helper, so after a wrong label the test itself goes on
    // without the click.
    ASSERT_TRUE(Dialog().proceedText->text == label || Dialog().paranoiaText->text == label) << label;
    Click(Dialog().proceedText->text == label ? Dialog().proceedButton : Dialog().paranoiaButton);
  }

  void StartFlow() {
    Dialog().StartFlow([this](bool analytics, bool ads) { results.emplace_back(analytics, ads); });
  }

  std::vector<std::pair<bool, bool>> results;
};

TEST_F(ConsentTest, AgreeingOnTheFirstPageAllowsBothOnce) {
  StartFlow();
  EXPECT_EQ(Dialog().introHeader->text, "Make Stunt better and stay free!");
  Choose("Awesome! I support that :)");
  // A completion after the flow has ended must not add a second result.
  Dialog().Action_Complete(false, false);
  EXPECT_EQ(results, (std::vector{std::pair{true, true}}));
  EXPECT_EQ(Shown(), Lines{});
}

TEST_F(ConsentTest, RefusingLeadsThroughTheOptionsAndAWarning) {
  StartFlow();
  // Both toggles start off, so Accept leads to the warning, which offers a way back to the
  // options.
  const std::pair<const char*, const char*> choicesAndPages[] = {{"Manage Data Settings", "Benefits"},
                                                                 {"Next", "Options"},
                                                                 {"Back", "Benefits"},
                                                                 {"Next", "Options"},
                                                                 {"Accept", "Warning"},
                                                                 {"Let me fix my settings", "Options"}};
  for (const auto& [label, page] : choicesAndPages) {
    Choose(label);
    EXPECT_EQ(Shown(), Lines{page});
  }
  // With analytics on and ads still off, Accept warns again; confirming there gives true for
  // analytics and false for ads.
  Click(Dialog().analyticsToggle);
  Choose("Accept");
  Choose("I understand");
  EXPECT_EQ(results, (std::vector{std::pair{true, false}}));

  StartFlow();
  // Page 4 has nothing to show, and the two clicks on it leave two errors.
  Dialog().SetPage(GDPRFlowController::GDPRpage{4});
  Click(Dialog().proceedButton);
  Click(Dialog().paranoiaButton);
  EXPECT_EQ(Shown(), Lines{});
  EXPECT_EQ(TakeErrors(), Lines(2, "Unknown case!"));
}

TEST_F(ConsentTest, AfterARefusalASmallButtonReopensTheOptions) {
  std::vector<bool> flowStates;
  // Hears false when the refusal is recorded, true when the button reopens the dialog and false
  // when the new choice is accepted.
  GDPRMan::onGDPR_FlowEnableDisable().Add([&] { flowStates.push_back(GDPRMan::isGDPR_flowActive()); });
  EXPECT_FALSE(GDPRMan::Instance->IsReady() || GDPRMan::choiceConfirmed());
  GDPRMan::OnGDPRFlowResult(true, false);
  EXPECT_TRUE(GDPRMan::choiceConfirmed() && GDPRMan::analyticsState() && !GDPRMan::adsState());
  EXPECT_EQ(LocalAdvertSdk::Current().userConsent, false);
  EXPECT_TRUE(GDPRMan::Instance->IsReady() && GDPRMan::IsPermissionPending());

  scenes::Load("second");
  RunFrames();
  Click(Dialog().disruptiveButton);
  EXPECT_EQ(Shown(), Lines{"Options"});
  // Analytics was already allowed, so with ads on too Accept ends the flow without a warning.
  Click(Dialog().adsToggle);
  Choose("Accept");

  EXPECT_EQ(flowStates, (std::vector{false, true, false}));
  EXPECT_EQ(LocalAdvertSdk::Current().userConsent, true);
  EXPECT_FALSE(Dialog().disruptiveButton->object().IsActive());
  StartSdk();
  EXPECT_FALSE(GDPRMan::IsPermissionPending());
  EXPECT_EQ(CountLogged("forget me"), 0);
}

TEST_F(ConsentTest, APlayerIsForgottenOncePerDeviceEvenBeforeTheModuleStarts) {
  // Leaves the game without a started module. The request to forget still goes out, and the stored
  // note of it keeps the later refusal from sending another.
  Restart();
  GDPRMan::OnGDPRFlowResult(false, true);
  EXPECT_EQ(CountLogged("forget me"), 1);
  StartSdk();
  EXPECT_TRUE(GDPRMan::adjustForgot());
  GDPRMan::OnGDPRFlowResult(false, false);
  EXPECT_EQ(CountLogged("forget me"), 1);
}

TEST_F(ConsentTest, ALinkButtonOpensItsLinkAndMakesRoomForALongOne) {
  Lines opened;
  Device::Current().openLink = [&](const std::string& url) { opened.push_back(url); };
  GDPRMan::RequestGDPRFlow();
  RunFrames();
  const auto links = Dialog().object().GetAllInChildren<QuickLinkButton>();
  for (const auto& link : links) Click(link->button);
  EXPECT_EQ(opened, GDPRMan::Instance->partnerLinks);

  const auto link = links.at(0);
  // The fixed prefix has 9 characters, so the lengths are exact: 64 still fits the height of 65,
  // while 65 raises it to 95.
  for (const auto& [length, height] : {std::pair{64, 65}, {65, 95}}) {
    link->SetLink("www.site." + std::string(length - 9, 'x'));
    EXPECT_EQ(link->object().Get<UiRect>()->size.y, height);
  }
  // An empty link is refused with an error, and the object keeps its earlier name.
  link->SetLink("");
  EXPECT_EQ(link->object().name, "site");
  EXPECT_EQ(TakeErrors(), Lines{"Please set link properly!"});
}

}  // namespace
