/*
 * Builds small canvases and checks what becomes of them on screen. Layout is judged by the corners
 * that `OnScreen` gives, and drawing by the list of flats from `screen::Describe`, so no pixels
 * are compared. Each test gets a canvas of its own, and the expected numbers rest on a starting
 * screen of 540x960, where one canvas unit is one pixel.
 */
#include "platform/render/screen.h"
#include "platform/ui/widgets.h"
#include "tests/support/engine_test.h"

namespace {

testing::AssertionResult Covers(Ref<UiRect> rect, Vec2 min, Vec2 max) {
  const ScreenQuad quad = rect->OnScreen();
  const testing::AssertionResult low = IsNear({quad.Min(), 0}, {min, 0}, 0.01f);
  return low ? IsNear({quad.Max(), 0}, {max, 0}, 0.01f) : low;
}

class CanvasTest : public EngineTest {
 protected:
  static std::vector<FlatDraw> Drawn() { return screen::Describe().flats; }

  Ref<Canvas> canvas = ui::AddCanvas(*SceneObject::Create("Canvas"));
};

TEST_F(CanvasTest, RectanglesKeepToTheirAnchorsAndScaleWithAnyWindow) {
  const auto corner = ui::AddRect(
      canvas, "Corner", {.anchor = anchor::kTopRight, .at = {-10, -20}, .size = {100, 50}, .pivot = {1, 1}});
  const auto inset = ui::AddRect(canvas, "Inset", {.anchor = anchor::kStretch, .size = {-40, -40}});
  // The pivot is the rectangle's own top right corner, so it lands at {540 - 10, 960 - 20} = {530,
  // 940}, and the size reaches back from there to {430, 890}.
  EXPECT_TRUE(Covers(corner, {430, 890}, {530, 940}));

  Device::Current().screenSize = {1080, 2340};
  // The smaller of the two ratios sets the scale: 1080 / 540 = 2 against 2340 / 960 = 2.44, so
  // offsets and sizes double.
  EXPECT_TRUE(Covers(corner, {860, 2200}, {1060, 2300}));
  EXPECT_TRUE(Covers(inset, {40, 40}, {1040, 2300}));

  Device::Current().screenSize = {1000, 480};
  // Here the height decides: 480 / 960 = 0.5, so the margins shrink to 5 and 10 pixels.
  EXPECT_TRUE(Covers(corner, {945, 445}, {995, 470}));

  Device::Current().screenSize = {0, 0};
  EXPECT_TRUE(IsFinite(Vec3(corner->ScreenCenter(), 0)));
}

TEST_F(CanvasTest, ChildrenTurnAndScaleAboutTheirParentsPivot) {
  const auto arm = ui::AddRect(canvas, "Arm", {.size = {100, 20}, .pivot = {0, 0.5f}, .turn = 90});
  const auto tip = ui::AddRect(arm, "Tip", {.anchor = anchor::kRight, .size = {10, 10}});
  arm->transform().SetLocalScale({2, 2, 0});
  // The arm's pivot is at the middle of the screen, {270, 480}. Its right end lies 100 units away,
  // doubled to 200 and turned upwards, which puts the tip's centre at {270, 680} with sides of 20.
  EXPECT_TRUE(Covers(tip, {260, 670}, {280, 690}));
}

TEST_F(CanvasTest, DrawsBySortOrderThenHierarchyAndLeavesOutWhatIsHidden) {
  // The width serves as the image's name, since the drawn shapes are told apart by their size.
  const auto add = [](ui::Parent parent, float width) {
    return ui::AddImage(parent, "Image", {.size = {width, 1}});
  };
  const auto parent = add(canvas, 2);
  add(canvas, 4);
  add(parent, 3);
  add(ui::AddCanvas(*parent->object().CreateChild("Nested"), -1), 1);
  add(canvas, 5)->object().SetActive(false);
  add(canvas, 6)->transform().SetLocalScale(0.f);
  add(canvas, 7)->SetEnabled(false);

  std::vector<float> widths;
  for (const FlatDraw& flat : Drawn()) widths.push_back(std::get<FlatShape>(flat.content).size.x);
  EXPECT_EQ(widths, (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(CanvasTest, APolygonFillsFromTheSideThatItsDirectionLeaves) {
  const auto arrow = ui::AddImage(canvas, "Arrow", {.size = {100, 100}}, {.polygon = outline::LeftArrow()});
  arrow->fillDirection = FillDirection::Leftwards;
  arrow->fillAmount = 0.25f;

  const auto vertices = std::get<FlatTriangles>(Drawn().at(0).content).vertices;
  float area = 0;
  // The vertices come in threes, one triangle each. The areas are signed, so a triangle wound the
  // other way would lower the sum.
  for (std::size_t first = 0; first < vertices.size(); first += 3) {
    const auto corner = [&](int index) { return Vec3(vertices.at(first + index).position, 0); };
    area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
  }
  EXPECT_NEAR(area, 25 * 40, 0.1f) << "half of the shaft";
  for (const FlatVertex& vertex : vertices) EXPECT_GE(vertex.position.x, 24.99f);
}

TEST_F(CanvasTest, ALongLabelWrapsAndShrinksToStayInItsRectangle) {
  ui::AddLabel(canvas, "Slide under the truck and mind your head!", {.size = {260, 60}},
               {.fontSize = 36, .align = TextAlign::Left, .wraps = true});
  const auto text = std::get<FlatText>(Drawn().at(0).content);
  EXPECT_EQ(text.layout.lineCount, 2);
  EXPECT_LE(text.layout.size.x, 260);
  EXPECT_LE(text.layout.size.y, 60);
  // The text's centre is measured from the middle of the rectangle, so its left edge is at -260 /
  // 2.
  EXPECT_FLOAT_EQ(text.center.x - text.layout.size.x / 2, -130);
}

TEST_F(CanvasTest, AFadeTakesTheBorderWithItAndKeepsTheHue) {
  const auto badge = ui::AddImage(canvas, "Badge", {}, {.color = {1, 0, 0, 1}, .borderWidth = 2});
  tween::Fade(badge, 0.5f, 0.1f);
  RunSeconds(0.2f);
  const auto shape = std::get<FlatShape>(Drawn().at(0).content);
  EXPECT_EQ(shape.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(shape.borderColor.a, 0.5f);
}

}  // namespace
