/*
 * Drives buttons, toggles and sliders with a simulated pointer and checks what they announce and
 * show. The fixture puts a button in the middle of a 540x960 screen, inside a group on a canvas,
 * and counts its clicks. Tests press, move and release at pixels, or ask `ui::ControlAt` which
 * control a pixel belongs to.
 */
#include "platform/engine/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/widgets.h"
#include "tests/support/ui_test.h"

namespace {

class ControlsTest : public UiTest {
 protected:
  ControlsTest() {
    button->onClick.Add([this] { ++clicks; });
  }

  const Vec2 middle{270, 480};
  const Vec2 outside{10, 10};
  // The canvas, the group and the button are made in this order because each is the parent of the
  // next, and members are initialised as they are declared.
  Ref<Canvas> canvas = ui::AddCanvas(*SceneObject::Create("Canvas"));
  Ref<UiRect> group = ui::AddRect(canvas, "Group");
  Ref<Button> button = ui::AddButton(group, "Go", {.size = {200, 80}}, {.label = "GO"});
  int clicks = 0;
};

TEST_F(ControlsTest, AClickIsAPressAndAReleaseThatAreBothOnTheButton) {
  // Three gestures that must not count: leaving the button before the release, arriving on it with
  // the pointer already down, and a press that is cancelled.
  Drag(middle, outside);
  Drag(outside, middle);
  Press(middle);
  input::SendCancel();
  RunFrames(2);
  EXPECT_EQ(clicks, 0);

  Press(middle);
  MovePointer(outside);
  EXPECT_FALSE(button->IsPressed());
  MovePointer(middle);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(clicks, 0);
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(ControlsTest, AButtonThatIsHiddenOrSwitchedOffTakesNoClick) {
  const std::function<void(bool)> switches[] = {
      [&](bool isOn) { group->object().SetActive(isOn); },
      [&](bool isOn) { button->transform().SetLocalScale(isOn ? Vec3(1.2f, 1.2f, 0) : kZero); },
      [&](bool isOn) { group->transform().SetLocalScale(isOn ? 1.f : 0.f); },
      [&](bool isOn) { button->interactable = isOn; },
      [&](bool isOn) { button->SetEnabled(isOn); },
      [&](bool isOn) { canvas->SetEnabled(isOn); },
  };
  for (const auto& turn : switches) {
    clicks = 0;
    // Each switch is tried in two ways: off before the tap, and off between the press and the
    // release. The last tap shows that switching it on again restores the button and that no
    // half-finished press is left over.
    turn(false);
    Tap(middle);
    turn(true);
    Press(middle);
    turn(false);
    Release();
    EXPECT_EQ(clicks, 0);
    turn(true);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(ControlsTest, OnlyTheTopmostCatcherGetsThePress) {
  const Ref<Canvas> other = ui::AddCanvas(*SceneObject::Create("Other"), -1);
  const Ref<Image> backdrop = ui::AddImage(other, "Backdrop", {}, {.color = kClear});
  Click(button);
  EXPECT_EQ(clicks, 1);

  // The backdrop is fully transparent, yet once its canvas sorts above the button's it takes the
  // press, and the count stays at 1.
  other->sortOrder = 1;
  Click(button);
  EXPECT_EQ(clicks, 1);

  backdrop->catchesPointer = false;
  Click(button);
  EXPECT_EQ(clicks, 2);

  const Ref<Button> later = ui::AddButton(group, "Later", {.size = {50, 50}});
  // Both buttons cover the middle; the one added later to the same parent lies on top.
  EXPECT_EQ(ui::ControlAt(middle).Get(), later.Get());
}

TEST_F(ControlsTest, AButtonInTheWorldIsClickedWhereTheCameraSeesIt) {
  const Ref<Camera> camera = Spawn<Camera>();
  const Ref<SceneObject> sign = scenes::Active().Create("Sign", {1, 2, 10});
  const Ref<Button> inWorld = ui::AddButton(ui::AddWorldCanvas(*sign, {1, 1}), "Sign", {});
  // The canvas is one unit wide and high around {1, 2}, so it ends at 1.5 and 2.5: {1.4, 2.4} is
  // on it and 1.6 is beside it.
  const Vec2 pixel = camera->WorldToScreen({1.4f, 2.4f, 10});
  EXPECT_EQ(ui::ControlAt(pixel).Get(), inWorld.Get());
  EXPECT_FALSE(ui::ControlAt(camera->WorldToScreen({1.6f, 2, 10})));

  // This mirrors the sign through the origin, so the line through the same pixel still meets it,
  // but backwards.
  sign->transform().SetPosition({-1, -2, -10});
  EXPECT_FALSE(ui::ControlAt(pixel)) << "behind the camera";
}

TEST_F(ControlsTest, APressShrinksThePictureButLeavesATweenOfTheScaleAlone) {
  tween::Scale(button->transform(), 2, 0.1f);
  Press(middle);
  RunSeconds(0.2f);
  // The first column of the matrix holds the drawn width. The press multiplies what is drawn and
  // leaves the transform's scale to the tween, which therefore ends at 2.
  EXPECT_FLOAT_EQ(screen::Describe().flats.at(0).matrix[0].x, 2 * button->pressedScale);
  Release();
  EXPECT_TRUE(IsNear(button->transform().LocalScale(), Vec3(2)));
}

TEST_F(ControlsTest, AClickFlipsAToggleAndOnlyChangesAreAnnounced) {
  const Ref<Toggle> toggle = ui::AddToggle(canvas, "Sound", {.at = {0, 200}, .size = {48, 48}});
  std::vector<bool> heard;
  toggle->onValueChanged.Add([&](bool isOn) { heard.push_back(isOn); });
  Click(toggle);
  EXPECT_TRUE(toggle->checkMark->IsActive());
  // The toggle is already on after the click, so this call adds nothing to `heard`.
  toggle->SetOn(true);
  Click(toggle);
  EXPECT_FALSE(toggle->checkMark->IsActive());
  EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST_F(ControlsTest, ASliderFollowsTheDragAndStopsExactlyAtItsEnds) {
  const Ref<Slider> slider = ui::AddSlider(canvas, "Volume", {.at = {0, 200}, .size = {200, 20}});
  slider->maxValue = 8;
  // The slider runs from x = 170 to 370, so 220 is (220 - 170) / 200 = 0.25 of the way, which is 2
  // out of 8.
  Press({220, 680});
  EXPECT_FLOAT_EQ(slider->Value(), 2);
  EXPECT_FLOAT_EQ(slider->fill->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(slider->handle->ScreenCenter().x, 220);
  // The pointer may leave the slider in both directions while it is held; past the end the value
  // is exactly the maximum.
  MovePointer({539, 0});
  EXPECT_EQ(slider->Value(), 8);
  slider->SetValue(-3);
  EXPECT_EQ(slider->Value(), 0);
}

}  // namespace
