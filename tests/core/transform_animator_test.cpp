/*
 * Plays an animator asset on props and checks their local transforms frame by frame. DoAnimate
 * takes a list of transforms, holds them as busy while it runs, and calls back at the end.
 * Expected values follow from the progress, which grows by 0.17 a frame, put through the curve of
 * the animation. The asset is shared by all the animations of a test, so settings changed between
 * calls apply to the next one.
 */
#include "core/animation/transform_animator_asset.h"
#include "tests/support/engine_test.h"

namespace quorin::core {
namespace {

using enum CoreEnums::AxisType;
using enum CoreEnums::TransitionType;

/// Its animations take six steps of one frame each, at progress 0, 0.17 and so on.
class TransformAnimatorTest : public EngineTest {
 protected:
  // Default member initialisers run before this body, so the asset already exists here.
  TransformAnimatorTest() { asset->durationOfAnimation = 0.1f; }

  // The parent stands at x = 50, so code that mixed up world and local positions would miss the
  // expected values by far.
  static Ref<Transform> NewProp() {
    return scenes::Active().Create("Stage", {50, 0, 0})->CreateChild("Prop", {2, 2, 2})->transform();
  }

  void Animate(const TransformAnimatorAsset::Transforms& props) {
    asset->DoAnimate(props, [this] { ++ends; });
  }

  Ref<TransformAnimatorAsset> asset = MakeAsset<TransformAnimatorAsset>();
  Ref<Transform> prop = NewProp();
  int ends = 0;
};

TEST_F(TransformAnimatorTest, EveryKindOfMoveEndsWhereItBegan) {
  asset->isPositionAnimationEnabled = true;
  asset->animatedLocalPosition = {10, -10, 10};
  asset->curveForPositionAnimation = asset->curveForPositionAnimationOnX = Curve::Linear();
  // The Y curve is ten times as steep and has reached 1.7 after one step, which shows where a
  // curve is clamped. Z gets no curve of its own.
  asset->curveForPositionAnimationOnY = Curve::Linear(0, 10);
  const struct {
    CoreEnums::AxisType axes;
    CoreEnums::TransitionType transition;
    Vec3 afterOneStep;
  } cases[] = {
      {OneForAll, TransitionIn, {10.3f, -6.3f, 10.3f}},
      {OneForAll, TransitionOut, {3.7f, 0.3f, 3.7f}},
      {Seperate, TransitionIn, {10.3f, 2, 12}},
      {Seperate, TransitionOut, {0.34f, 3.4f, 0}},
  };
  // One prop serves all four cases, so each case also relies on the one before it having put the
  // prop back at 2.
  for (const auto& each : cases) {
    asset->axisTypeForPositionAnimation = each.axes;
    asset->transitionTypeForPosition = each.transition;
    ends = 0;
    Animate({prop});
    RunFrames();
    EXPECT_TRUE(IsNear(prop->LocalPosition(), each.afterOneStep));
    // Five steps reach progress 0.85, so the callback must not have come yet; the sixth passes 1
    // and ends the animation.
    RunFrames(4);
    EXPECT_EQ(ends, 0);
    RunFrames();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(prop->LocalPosition(), Vec3(2));
  }
}

TEST_F(TransformAnimatorTest, RotationAndScaleStayAtTheEndsOfTheirCurves) {
  asset->isRotationAnimationEnabled = asset->isScalingAnimationEnabled = true;
  asset->animatedLocalEulerAngle = {0, 40, 0};
  asset->curveForLocalEulerAngleAnimation = asset->curveForLocalEulerAngleAnimationOnY = Curve::Linear(0, 2);
  asset->animatedLocalScale = Vec3(5);
  asset->curveForLocalScaleAnimation = asset->curveForLocalScaleAnimationOnX = Curve::Linear(0, 0.5f);
  asset->curveForLocalScaleAnimationOnY = Curve::Linear(0, 2);
  prop->SetLocalRotation(Euler({0, 10, 0}));
  Animate({prop});
  RunFrames(6);
  // The curve ends at 2 but is held at 1 here: 10 + 40 = 50, not 90.
  EXPECT_TRUE(IsNear(EulerAngles(prop->LocalRotation()), {0, 50, 0}));
  // The scale goes from the prop's own 1 towards 5 and stops half-way, at 1 + 4 × 0.5 = 3.
  EXPECT_TRUE(IsNear(prop->LocalScale(), Vec3(3)));

  asset->axisTypeForRotationAnimation = asset->axisTypeForScalingAnimation = Seperate;
  asset->initialScalePoint = CoreEnums::InitialScalePoint::New;
  asset->initialLocalScale = Vec3(2);
  Animate({prop});
  RunFrames(6);
  // The prop still has the 50 degrees of the first run, and the separate curve is not held at 1:
  // (50 + 40) × 2 = 180.
  EXPECT_TRUE(IsNear(EulerAngles(prop->LocalRotation()), {0, 180, 0}));
  // From the new start of 2, X stops half-way at 3.5, Y is held at the full 5, and Z stays at 2
  // for want of a curve.
  EXPECT_TRUE(IsNear(prop->LocalScale(), {3.5f, 5, 2}));
}

TEST_F(TransformAnimatorTest, ARunningAnimationKeepsTheOffsetsThatItBeganWith) {
  asset->isPositionAnimationEnabled = asset->isRotationAnimationEnabled = true;
  asset->transitionTypeForPosition = TransitionOut;
  asset->animatedLocalPosition = {0, -5, 0};
  asset->animatedLocalEulerAngle = {0, 40, 0};
  asset->curveForPositionAnimation = asset->curveForLocalEulerAngleAnimation = Curve::Linear();
  Animate({prop});
  RunFrames(3);
  asset->animatedLocalPosition = {0, 50, 0};
  asset->animatedLocalEulerAngle = {0, -40, 0};
  RunFrames();
  // Progress is 0.68 after four steps, so the old offsets give 2 - 5 × 0.68 = -1.4 and 40 × 0.68 =
  // 27.2. The new ones would push both the other way.
  EXPECT_TRUE(IsNear(prop->LocalPosition(), {2, -1.4f, 2}));
  EXPECT_TRUE(IsNear(EulerAngles(prop->LocalRotation()), {0, 27.2f, 0}));
}

TEST_F(TransformAnimatorTest, ABusyObjectIsRefusedWhileOthersAreNot) {
  Animate({prop});
  // One busy transform refuses the whole list, including the new prop beside it. That leaves one
  // warning and two ends, from the first and third calls.
  Animate({NewProp(), prop});
  Animate({NewProp()});
  RunSeconds(1);
  EXPECT_EQ(TakeWarnings().size(), 1u);
  EXPECT_EQ(ends, 2);
}

TEST_F(TransformAnimatorTest, LosingAnObjectAbandonsTheAnimationAndFreesTheRest) {
  const Ref<Transform> doomed = NewProp();
  Animate({prop, doomed});
  doomed->object().Destroy();
  RunFrames(2);
  EXPECT_FALSE(asset->IsAnyTransformAlreadyAnimating({prop}));
  // Starting with an object that is already gone must not reach the callback either.
  Animate({prop, doomed});
  RunSeconds(1);
  EXPECT_EQ(ends, 0);

  // The prop has to be freed before the callback runs, or the animation started inside it would be
  // refused and `ends` would stay 0.
  asset->DoAnimate({prop}, [this] { Animate({prop}); });
  RunSeconds(1);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace quorin::core
