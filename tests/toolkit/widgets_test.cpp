/*
 * Drives a progress bar and a sliding switch through simulated frames and checks what they show on
 * the way as well as at the end. The bar tests share one spawned bar and a callback that counts
 * finished fills. The switch tests click a real button and watch the slider that the switch moves.
 */
#include "platform/ui/widgets.h"

#include "tests/support/ui_test.h"
#include "toolkit/widgets/bar_ui.h"
#include "toolkit/widgets/switch.h"

namespace {

class BarTest : public EngineTest {
 protected:
  Ref<BarUI> bar = Spawn<BarUI>([](BarUI& made) {
    made.barImage = ui::AddImage(made.object(), "Fill", {});
    made.barText = ui::AddLabel(made.object(), "", {});
    made.textStyle = BarUI::BarTextStyle::RATIO;
  });
  int timesDone = 0;
  const std::function<void()> onDone = [this] { ++timesDone; };
};

TEST_F(BarTest, FillsAtItsRateAndGoesOnFromWhatItShows) {
  bar->LoadValue(60, 100, false, true, onDone);
  RunSeconds(0.3f);
  EXPECT_NEAR(bar->barImage->fillAmount, 0.3f, 0.001f);

  // The fill moves 0.02 a frame, a full bar in one second, and goes on from 0.3 instead of from 0.
  // The label may lag: it still reads 32 two frames later. The first load's callback survives this
  // second load and comes just after 0.6 seconds in all, when 60 is passed, not at 80.
  bar->LoadValue(80, 100, false, false);
  RunFrames();
  EXPECT_EQ(bar->barText->text, "32/100");
  RunFrames(2);
  EXPECT_EQ(bar->barText->text, "32/100");
  RunSeconds(0.24f);
  EXPECT_EQ(timesDone, 0);
  RunFrames();
  EXPECT_EQ(timesDone, 1);
  RunSeconds(0.2f);
  EXPECT_EQ(bar->barImage->fillAmount, 0.8f);
  EXPECT_EQ(bar->barText->text, "80/100");
}

TEST_F(BarTest, ALowerValueShowsAtOnceAndEndsTheFill) {
  bar->LoadValue(100, 100, false, true);
  RunSeconds(0.5f);
  // The new share of about 0.41 is below the 0.5 shown, so the callback runs within the call, and
  // a second later the old fill to 100 has not moved the text.
  bar->LoadValue(41.6f, 100.4f, false, true, onDone);
  EXPECT_EQ(timesDone, 1);
  RunSeconds(1);
  EXPECT_EQ(bar->barText->text, "42/100");
}

TEST_F(BarTest, TheTextFollowsItsStyle) {
  bar->textStyle = BarUI::BarTextStyle::NONE;
  bar->LoadValue(1, 10, true, false);
  EXPECT_FALSE(bar->barText->object().IsActive());

  bar->textStyle = BarUI::BarTextStyle::NUMBER;
  bar->LoadValue(2.5f, 10, true, false);
  EXPECT_TRUE(bar->barText->text == "2.5" && bar->barText->object().IsActive());
  // With whole numbers asked for, the half goes to the even neighbour, 2 and not 3.
  bar->LoadValue(2.5f, 10, true, true);
  EXPECT_EQ(bar->barText->text, "2");

  bar->textStyle = BarUI::BarTextStyle{3};
  EXPECT_THROW(bar->LoadValue(1, 10, true, false), std::invalid_argument);
}

class SwitchTest : public UiTest {
 protected:
  SwitchTest() {
    Build([this] {
      const auto canvas = ui::AddCanvas(*SceneObject::Create("Canvas"));
      button = ui::AddRect(canvas, "Switch", {.size = {120, 40}})->object().Add<Button>();
      slider = ui::AddSlider(button, "Slider", {.size = {120, 40}});
      // Disabled as a control, the slider only displays what the switch sets.
      slider->SetEnabled(false);
      toggle = button->object().Add<Switch>();
      toggle->switchHandle = slider->handle->object().Get<Image>();
      toggle->switchOn = std::make_shared<Texture>(1, 1);
      toggle->switchOff = std::make_shared<Texture>(1, 1);
    });
    RunFrames();
  }

  Ref<Button> button;
  Ref<Slider> slider;
  Ref<Switch> toggle;
};

TEST_F(SwitchTest, ATapSlidesItAcrossAndTapsMeanwhileAreIgnored) {
  Click(button);
  Click(button);
  // Had the second tap counted, the switch would not end up on.
  EXPECT_NEAR(slider->Value(), 0.6f, 0.01f);
  RunSeconds(0.2f);
  EXPECT_TRUE(toggle->isOn && slider->Value() == 1 && toggle->switchHandle->texture == toggle->switchOn);

  Click(button);
  RunSeconds(0.2f);
  EXPECT_TRUE(!toggle->isOn && slider->Value() == 0 && toggle->switchHandle->texture == toggle->switchOff);
}

TEST_F(SwitchTest, HiddenInMidSlideItFinishesWhenShownAgain) {
  Click(button);
  button->object().SetActive(false);
  RunFrames();
  button->object().SetActive(true);
  // Being usable again shows that the interrupted slide did not leave the button locked.
  RunSeconds(0.2f);
  EXPECT_TRUE(slider->Value() == 1 && button->IsUsable());
}

}  // namespace
