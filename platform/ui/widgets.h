#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"

/// Builders that each make one piece of interface as a new last child of `parent`:
///
///     auto canvas = ui::AddCanvas(*scene.Create("Shop"));
///     auto card = ui::AddImage(canvas, "Card", {.size = {400, 200}}, {.cornerRadius = 24});
///     auto buy = ui::AddButton(card, "Buy", {.at = {0, -50}, .size = {200, 64}}, {.label = "BUY"});
namespace ui {

/// An object, or a `Ref` to it or to one of its components.
class Parent {
 public:
  Parent(SceneObject& object) : _object(object) {}
  Parent(Ref<SceneObject> object) : _object(*object) {}
  template <class T>
  Parent(Ref<T> component) : _object(component->object()) {}

  SceneObject* operator->() const { return &_object; }

 private:
  SceneObject& _object;
};

/// A place within the parent, in the terms of `UiRect`.
struct Box {
  Anchor anchor = anchor::kCenter;
  Vec2 at{0};
  Vec2 size{0};  ///< A box without a size covers its parent, unless its anchor stretches in its own way.
  Vec2 pivot{0.5f};
  float turn = 0;  ///< Degrees anticlockwise.
};

struct ImageStyle {
  Color color;
  float cornerRadius = 0;
  float borderWidth = 0;
  Color borderColor;
  bool isHollow = false;
  std::shared_ptr<const Texture> texture;
  std::vector<Vec2> polygon;
  DropShadow shadow;
};

struct LabelStyle {
  float fontSize = 32;
  Color color;
  TextAlign align = TextAlign::Center;
  bool wraps = false;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
};

inline constexpr Color kAccent = Rgb(0x2f8fff);

struct ButtonStyle {
  std::string label;
  float fontSize = 28;
  Color color = kAccent;
  float cornerRadius = 16;
};

/// Makes `object` itself a canvas on the screen.
Ref<Canvas> AddCanvas(SceneObject& object, int sortOrder = 0);
/// Makes `object` itself a canvas in the world, `size` metres large at scale 1.
Ref<Canvas> AddWorldCanvas(SceneObject& object, Vec2 size, FlatSpace space = FlatSpace::World);

/// A bare rectangle, to group others.
Ref<UiRect> AddRect(Parent parent, std::string name, const Box& box = {});
Ref<Image> AddImage(Parent parent, std::string name, const Box& box, ImageStyle style = {});
/// Its object is named "Label", and its type shrinks to fit the box.
Ref<Text> AddLabel(Parent parent, std::string text, const Box& box, const LabelStyle& style = {});
/// A thick, rounded button. Its first child is its label.
Ref<Button> AddButton(Parent parent, std::string name, const Box& box, const ButtonStyle& style = {});
/// A check box.
Ref<Toggle> AddToggle(Parent parent, std::string name, const Box& box, Color color = kAccent);
/// A track that fills up to a round handle.
Ref<Slider> AddSlider(Parent parent, std::string name, const Box& box, Color color = kAccent);

/// The rectangle of an object that was built here, from any of its components.
inline Ref<UiRect> RectOf(Parent piece) {
  return piece->Get<UiRect>();
}

}  // namespace ui
