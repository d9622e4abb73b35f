/*
 * Assembles widgets out of rectangles, graphics and controls. Each builder goes through `AddRect`,
 * adds its graphic to that same object and, for a control, adds the control last. Parts such as
 * labels, marks and handles are children of the control's object, so a press that they catch
 * climbs to the control.
 */
#include "platform/ui/widgets.h"

#include <utility>

namespace ui {
namespace {

constexpr Color kTrack = Rgb(0xd5dae6);
constexpr float kButtonThickness = 7;

}  // namespace

Ref<Canvas> AddCanvas(SceneObject& object, int sortOrder) {
  const Ref<Canvas> canvas = object.Add<Canvas>();
  canvas->sortOrder = sortOrder;
  return canvas;
}

Ref<Canvas> AddWorldCanvas(SceneObject& object, Vec2 size, FlatSpace space) {
  const Ref<Canvas> canvas = object.Add<Canvas>();
  canvas->space = space;
  canvas->worldSize = size;
  return canvas;
}

Ref<UiRect> AddRect(Parent parent, std::string name, const Box& box) {
  const Ref<UiRect> rect = parent->CreateChild(std::move(name), {box.at, 0})->Add<UiRect>();
  // Only a single-point anchor is replaced. One with two different points keeps its own span at
  // size 0, as the check mark in `AddToggle` does.
  const bool coversParent = box.size == Vec2(0) && box.anchor.min == box.anchor.max;
  rect->anchor = coversParent ? anchor::kStretch : box.anchor;
  rect->size = box.size;
  rect->pivot = box.pivot;
  rect->transform().SetLocalRotation(Euler({0, 0, box.turn}));
  return rect;
}

Ref<Image> AddImage(Parent parent, std::string name, const Box& box, ImageStyle style) {
  const Ref<Image> image = AddRect(parent, std::move(name), box)->object().Add<Image>();
  image->color = style.color;
  image->cornerRadius = style.cornerRadius;
  image->borderWidth = style.borderWidth;
  image->borderColor = style.borderColor;
  image->isHollow = style.isHollow;
  image->texture = std::move(style.texture);
  image->polygon = std::move(style.polygon);
  image->shadow = style.shadow;
  return image;
}

Ref<Text> AddLabel(Parent parent, std::string text, const Box& box, const LabelStyle& style) {
  const Ref<Text> label = AddRect(parent, "Label", box)->object().Add<Text>();
  label->text = std::move(text);
  label->fontSize = style.fontSize;
  label->color = style.color;
  label->align = style.align;
  label->wraps = style.wraps;
  label->shrinksToFit = true;
  label->outlineWidth = style.outlineWidth;
  label->outlineColor = style.outlineColor;
  return label;
}

Ref<Button> AddButton(Parent parent, std::string name, const Box& box, const ButtonStyle& style) {
  // The darker shade serves as both the button's thick lower edge and the outline of its label.
  const Color side = style.color.Shaded(0.62f);
  const Ref<Image> face = AddImage(
      parent, std::move(name), box,
      {.color = style.color, .cornerRadius = style.cornerRadius, .shadow = {{0, -kButtonThickness}, side}});
  // The label is 20 narrower than the face, 10 on each side. At the default font size of 28 its
  // outline is 2 wide.
  AddLabel(face, style.label, {.anchor = anchor::kStretch, .size = {-20, 0}},
           {.fontSize = style.fontSize, .outlineWidth = style.fontSize / 14, .outlineColor = side});
  // The button sits on the face's object because the face catches the press; a `Text` leaves
  // `catchesPointer` off.
  return face->object().Add<Button>();
}

Ref<Toggle> AddToggle(Parent parent, std::string name, const Box& box, Color color) {
  const Ref<Image> frame =
      AddImage(parent, std::move(name), box, {.cornerRadius = 10, .borderWidth = 4, .borderColor = color});
  const Ref<Image> mark = AddImage(frame, "Check mark", {.anchor = {Vec2(0.2f), Vec2(0.8f)}},
                                   {.color = color, .polygon = outline::CheckMark()});
  // Matches a new toggle, which is off. `checkMark` is set only after `Add`, so an `OnEnable`
  // during `Add` would have no mark to hide.
  mark->object().SetActive(false);
  const Ref<Toggle> toggle = frame->object().Add<Toggle>();
  toggle->checkMark = mark->object();
  return toggle;
}

Ref<Slider> AddSlider(Parent parent, std::string name, const Box& box, Color color) {
  const Ref<Image> track =
      AddImage(parent, std::move(name), box, {.color = color, .cornerRadius = Image::kRound});
  // The track is its own progress bar: `color` fills it up to the value and this shows the rest.
  track->unfilledColor = kTrack;
  // Matches a new slider's value of 0 and the handle's anchor at the left, until `ShowValue` moves
  // both.
  track->fillAmount = 0;
  // The handle is half as high again as the track: 30 for a box 20 high. The box must therefore
  // give its height, as a handle of size 0 would be stretched over the whole track by `AddRect`.
  const Ref<Image> handle =
      AddImage(track, "Handle", {.anchor = anchor::kLeft, .size = Vec2(box.size.y * 1.5f)},
               {.cornerRadius = Image::kRound, .shadow = {{0, -2}, kBlack.WithAlpha(0.3f), 6}});
  const Ref<Slider> slider = track->object().Add<Slider>();
  slider->fill = track;
  slider->handle = RectOf(handle);
  return slider;
}

}  // namespace ui
