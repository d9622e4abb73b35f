/*
 * Two ways of leaving marks are covered. `DecalTest` has a texture divided into a grid of cells,
 * paints cells on copies of it and counts the changed pixels, so `ProcessTextureForDecyle` has to
 * come before any painting. `SplatTest` has a controller make sprite objects from a prefab and
 * follows their colour, placement and animation state from frame to frame.
 */
#include <algorithm>

#include "gameplay/decals/decyle_using_sprite_mask_controller.h"
#include "gameplay/decals/decyler_controller.h"
#include "tests/support/engine_test.h"
#include "tests/support/trigger_animator.h"

namespace quorin::gameplay {
namespace {

using Shape = DecyleForTexture::DecyleShape;
constexpr Color kPureRed{1, 0, 0};

// Any pixel that differs from `kClear` counts as painted, whatever its colour, so the result means
// something only for a texture that started out clear.
int CountPainted(const Texture& texture) {
  int count = 0;
  for (int y = 0; y < texture.Height(); ++y) {
    for (int x = 0; x < texture.Width(); ++x) count += texture.GetPixel(x, y) != kClear;
  }
  return count;
}

class DecalTest : public EngineTest {
 protected:
  DecalTest() { painter->decyleTextureContainer = container; }

  /// How many pixels one red decal of the first grid covers on a clean texture, which is left in `painted`.
  int Paint(Vec2 position) {
    // Painting goes to a fresh copy, so the counts of successive calls do not add up.
    painted = painter->DecyleTexture(0, std::make_shared<Texture>(*clean), position, kPureRed);
    return CountPainted(*painted);
  }

  // The controller takes `clean` as it is at this moment, so a test that wants another texture has
  // to replace it before calling this.
  Ref<DecylerController> SpawnController() {
    return Spawn<DecylerController>([this](DecylerController& made) {
      made.decyleForTexture = painter;
      made.defaultSpriteToDecyle = {clean};
      made.cameraRefeference = SceneObject::Create("Camera")->Add<Camera>();
    });
  }

  // Neither side divides evenly by 4: 43 leaves 3 over and 21 leaves 1, which the last column and
  // row have to absorb.
  std::shared_ptr<Texture> clean = std::make_shared<Texture>(43, 21);
  std::shared_ptr<Texture> painted;
  Ref<DecyleTexturesContainer> container = MakeAsset<DecyleTexturesContainer>();
  Ref<DecyleForTexture> painter = Spawn<DecyleForTexture>();
};

TEST_F(DecalTest, ASquareFillsItsCellAndTheLastCellsTakeTheRemainder) {
  painter->ProcessTextureForDecyle(clean, true, 0.25f);
  EXPECT_EQ(TakeInfo(), (Lines{"(Width, Height) : (43,21)", "(Horizontal, Vertical) : (4,4)",
                               "(PixelOnHorizontal, PixelOnVertical) : (10,5)"}));
  // 0.5 of 43 is 21.5, in the column of pixels 20 to 29, and 0.3 of 21 is 6.3, in the row of
  // pixels 5 to 9. The two pixels read below are opposite corners of that cell.
  EXPECT_EQ(Paint({0.5f, 0.3f}), 10 * 5);
  const Color corner = painted->GetPixel(20, 5);
  // Red, green and alpha are packed into one vector to be compared at once. Green at 0.5 means
  // that the corner is halfway from red to white.
  EXPECT_TRUE(IsNear({corner.r, corner.g, corner.a}, {1, 0.5f, 1}, 0.01f));
  EXPECT_EQ(painted->GetPixel(29, 9), corner);

  // A position of exactly 1 still belongs to the last cell, which is 10 + 3 wide and 5 + 1 high.
  // The bottom row in the next check keeps its height of 5.
  EXPECT_EQ(Paint({1, 1}), 13 * 6);
  EXPECT_EQ(Paint({1, 0}), 13 * 5);
}

TEST_F(DecalTest, ACircleLightensOutwardsAndSpraysByDensity) {
  clean = std::make_shared<Texture>(24, 32);  // Cells of 6 x 8 have a radius of 5.
  // The same texture is processed three times here, and without this the later calls would be
  // ignored.
  painter->IsOverrideAllow = true;
  painter->ProcessTextureForDecyle(clean, Shape::circle, true, 0.25f);
  // The position falls in the cell whose centre is (9, 12). 81 is the number of whole-pixel
  // offsets no farther than 5 from a centre, and the circle fits inside the texture, so nothing is
  // cut off.
  EXPECT_EQ(Paint({0.3f, 0.3f}), 81);
  EXPECT_EQ(painted->GetPixel(9, 12), kPureRed);
  EXPECT_NEAR(painted->GetPixel(14, 12).g, 0.25f, 0.01f);

  // A spread of 1.6 takes the radius from 5 to 8, and 197 offsets lie within that. Pixel (17, 12),
  // read below, is on the new rim.
  painter->ProcessTextureForDecyle(clean, Shape::circle, true, 0.25f, 1.6f);
  EXPECT_EQ(Paint({0.3f, 0.3f}), 197);
  EXPECT_NEAR(painted->GetPixel(17, 12).g, 0.5f, 0.01f);

  painter->defaultPixelDensityOnSpreadingArea = 0.5f;
  // A density of -1 selects the default set above. The inner 81 pixels are still filled and about
  // half of the 116 in the ring around them, some 139 in all; the tolerance of 20 allows for
  // chance.
  painter->ProcessTextureForDecyle(clean, Shape::circle, true, 0.25f, 1.6f, -1);
  EXPECT_NEAR(Paint({0.3f, 0.3f}), (81 + 197) / 2, 20);
}

TEST_F(DecalTest, ATextureKeepsItsGridUnlessOverridingIsAllowed) {
  painter->ProcessTextureForDecyle(clean, false);
  painter->ProcessTextureForDecyle(std::make_shared<Texture>(20, 20));
  // The texture already has its grid of 20 by 20, so this call changes nothing. Once overriding is
  // allowed, the same call gives 2 by 2 groups and replaces the entry without adding a third.
  painter->ProcessTextureForDecyle(clean, true, 0.5f);
  EXPECT_EQ(container->decyleTextureInfo.at(0).numberOfPixelGroupInfo, 400);

  painter->IsOverrideAllow = true;
  painter->ProcessTextureForDecyle(clean, true, 0.5f);
  EXPECT_EQ(container->decyleTextureInfo.at(0).numberOfPixelGroupInfo, 4);
  EXPECT_EQ(container->decyleTextureInfo.size(), 2u);
}

TEST_F(DecalTest, ATextureWithFewerPixelsThanGroupsIsRefused) {
  // An area of 0.04 asks for 25 groups a side, more than the 21 pixels of height. Zero, a negative
  // area and a null texture are refused as well, with one error apiece and no entry stored.
  for (const float area : {0.04f, 0.f, -0.5f}) painter->ProcessTextureForDecyle(clean, true, area);
  painter->ProcessTextureForDecyle(nullptr);
  EXPECT_EQ(TakeErrors().size(), 4u);
  EXPECT_TRUE(container->decyleTextureInfo.empty());
}

TEST_F(DecalTest, RandomDecalsPileUpOnACopyUntilStopped) {
  clean = std::make_shared<Texture>(60, 20);
  painter->ProcessTextureForDecyle(clean);
  // The default grid of 20 by 20 makes cells of 3 by 1 pixels on a texture of 60 by 20.
  constexpr int kCell = 3;
  const Ref<DecylerController> controller = SpawnController();
  // Held by reference, so the checks see whichever texture the controller is showing at the time.
  const Sprite& shown = controller->object().Get<SpriteRenderer>()->sprite;

  controller->StartRandomDecyle();
  // A second start must not leave two runs going, which would paint twice as often.
  controller->StartRandomDecyle();
  EXPECT_EQ(CountPainted(*shown.texture), kCell);
  EXPECT_EQ(shown.Size(), Vec2(1.5f, 0.5f));
  RunSeconds(2.5f);
  controller->StopRandomDecyle();
  RunSeconds(2);
  // One decal came at the start and two more during the 2.5 seconds; the 2 seconds after the stop
  // added none.
  EXPECT_EQ(CountPainted(*shown.texture), 3 * kCell);

  controller->StartRandomDecyle();
  // Starting again begins with a new copy of the untouched texture, so the earlier decals are
  // gone.
  EXPECT_EQ(CountPainted(*shown.texture), kCell);
}

TEST_F(DecalTest, TheRayIsCastOnlyWhileEnabledAndPressed) {
  const Ref<DecylerController> controller = SpawnController();
  controller->isUseEmbededTouchControl = true;
  controller->transform().SetPosition({4, 0, 0});
  // The tap comes before enabling, and the frames after enabling pass without a press. Neither may
  // leave a hit.
  Tap();
  controller->EnableDecycle();
  RunFrames(2);
  EXPECT_FALSE(controller->LastHit());

  Press({10, 10});
  ASSERT_TRUE(controller->LastHit());
  EXPECT_NEAR(controller->LastHit()->distance, 3.5f, 0.05f);
}

class SplatTest : public EngineTest {
 protected:
  static void BuildSplat(SceneObject& root) {
    const Ref<SpriteSplatter> splat = root.Add<SpriteSplatter>();
    splat->spriteRendererReference = root.Add<SpriteRenderer>();
    splat->animatorReference = AddTriggerAnimator(root);
  }

  Ref<DecyleUsingSpriteMaskController> SpawnSplatter() {
    return Spawn<DecyleUsingSpriteMaskController>([](DecyleUsingSpriteMaskController& made) {
      made.preloadedSpriteSplat = made.object().Add<PreLoadedPrefab>();
      made.preloadedSpriteSplat->prefabInfoReferences = {{1, MakeAsset<Template>(BuildSplat)}};
      made.contentSpriteRenderer = made.object().CreateChild("Content")->Add<SpriteRenderer>();
      made.backgroundSpriteRenderer = made.object().CreateChild("Back", {1, 1, 7})->Add<SpriteRenderer>();
      made.backgroundSpriteRenderer->transform().SetLocalScale({6, 8, 1});
    });
  }

  std::vector<Ref<SpriteSplatter>> Splats() const {
    return splatter->object().GetAllInChildren<SpriteSplatter>();
  }

  // Hidden splats remain children of the controller, so they are told apart by animation state and
  // not by their absence.
  int CountHidden() const {
    return std::ranges::count_if(Splats(), [](Ref<SpriteSplatter> splat) {
      return splat->animatorReference->CurrentState() == "DISAPPEAR";
    });
  }

  Sprite picture{std::make_shared<Texture>(4, 4)};
  Ref<DecyleUsingSpriteMaskController> splatter = SpawnSplatter();
};

TEST_F(SplatTest, ASplatIsTintedAndAnimatedAndMayKeepItsOrder) {
  const Ref<SpriteSplatter> splat = MakeAsset<Template>(BuildSplat)->Instantiate()->Get<SpriteSplatter>();
  splat->ShowSplat(kWhite, 4);
  // No order is given this time, so the 4 from the previous call has to survive.
  splat->ShowSplat(kBlack);
  RunFrames();
  EXPECT_EQ(splat->spriteRendererReference->sortingOrder, 4);
  EXPECT_EQ(splat->spriteRendererReference->color, kBlack);
  EXPECT_EQ(splat->animatorReference->CurrentState(), "APPEAR");

  splat->HideSplat();
  RunFrames();
  EXPECT_EQ(splat->animatorReference->CurrentState(), "DISAPPEAR");
}

TEST_F(SplatTest, SplatsVaryWithinTheirLimitsAndOnlyWhileEnabled) {
  splatter->CreateSplatter(kZero, kPureRed);
  EXPECT_FALSE(Splats().at(0)->object().IsActive());

  splatter->rotationVarient = splatter->scaleVarient = 0.25f;
  splatter->splatSize = 4;
  // With red as the only key, any sample of the gradient is red. The calls below pass an empty
  // gradient and so fall back to this one.
  splatter->defaultSplatGradient = {{0, kPureRed}};
  splatter->EnableSpriteSplatting(picture);
  for (int count = 0; count < 20; ++count) splatter->CreateSplatterWtthGradient({1, 2, 3}, {}, 7);

  // The splat made before enabling does not add to the count, which would otherwise be 21.
  ASSERT_EQ(Splats().size(), 20u);
  for (const Ref<SpriteSplatter>& splat : Splats()) {
    EXPECT_TRUE(IsNear(splat->transform().Position(), {1, 2, 3}));
    // A variation of 0.25 allows a quarter of a full turn, 0 to 90 degrees, and takes at most a
    // quarter off the size of 4, giving 3 to 4.
    EXPECT_NEAR(EulerAngles(splat->transform().Rotation()).z, 45, 45);
    EXPECT_NEAR(splat->transform().LocalScale().x, 3.5f, 0.5f);
    EXPECT_EQ(splat->spriteRendererReference->color, kPureRed);
    EXPECT_EQ(splat->spriteRendererReference->sortingOrder, 7);
  }
  // Constant values could also lie within the limits, so two neighbours are compared to show that
  // they do vary.
  EXPECT_NE(Splats()[0]->transform().Rotation(), Splats()[1]->transform().Rotation());
  EXPECT_NE(Splats()[0]->transform().LocalScale(), Splats()[1]->transform().LocalScale());
}

TEST_F(SplatTest, SplatsAreHiddenOneAFrameEvenIfANewRoundBeginsOrOneIsLost) {
  splatter->EnableSpriteSplatting(picture, picture);
  for (int count = 0; count < 5; ++count) splatter->CreateSplatterWithColor(kZero, kPureRed);
  RunFrames();
  splatter->HideAllSplat();
  RunFrames();
  EXPECT_EQ(CountHidden(), 1);
  RunFrames();
  EXPECT_EQ(CountHidden(), 2);

  // One splat is lost and a new round begins while the hiding is under way. The other four of the
  // first round must still be hidden, and the new splat must stay on show.
  Splats().at(3)->object().Destroy();
  splatter->EnableSpriteSplatting({});
  splatter->CreateSplatter(kZero, kPureRed);
  RunFrames(5);
  EXPECT_EQ(CountHidden(), 4);
  // The second call named no background, so the earlier one remains.
  EXPECT_EQ(splatter->backgroundSpriteRenderer->sprite, picture);
}

TEST_F(SplatTest, TheFirstControllerStaysAndMeasuresByItsBackground) {
  // The fixture has already spawned a controller, so this one is the duplicate and is destroyed
  // within a frame.
  const auto second = SpawnSplatter();
  RunFrames();
  EXPECT_FALSE(second);
  // From the background's centre at (1, 1) the target is 3 and 4 away, half of the 6 by 8 scale on
  // both axes. That is its corner, which measures 1; the depth of 7 plays no part.
  EXPECT_FLOAT_EQ(DecyleUsingSpriteMaskController::Instance->GetDistanceFromTarget({4, 5}), 1);
}

}  // namespace
}  // namespace quorin::gameplay
