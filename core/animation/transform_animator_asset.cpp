/*
 * Plays one asset's curves on a group of objects through a routine. DoAnimate registers a
 * controller in the asset's list and starts its routine, which records how each object stands as a
 * Subject and poses them all step by step. The list is what marks objects as busy, so every way
 * out of the routine takes the controller off it. The routine refers to the asset throughout, so
 * the asset must outlive it.
 */
#include "core/animation/transform_animator_asset.h"

#include <algorithm>
#include <utility>

#include "platform/engine/console.h"

namespace quorin::core {
namespace {

using namespace CoreEnums;
using Controller = TransformAnimatorAsset::ControllerForDynamicAnimation;

constexpr float kStepMilliseconds = 17;

/// The value of a channel's curves on each axis.
Vec3 Evaluate(float progress, AxisType axisType, const Curve& all, const Curve& x, const Curve& y,
              const Curve& z) {
  if (axisType == AxisType::OneForAll) return Vec3(all.Evaluate(progress));
  return {x.Evaluate(progress), y.Evaluate(progress), z.Evaluate(progress)};
}

// The clamp keeps a curve that overshoots 0..1 from carrying the object past either end.
Vec3 Blend(Vec3 from, Vec3 to, Vec3 shares) {
  return glm::mix(from, to, glm::clamp(shares, 0.f, 1.f));
}

/// One animated object, how it stood when the animation began, and where the asset's offsets then sent it.
class Subject {
 public:
  // Reads the object's pose once, so later steps are computed from the start and do not build on
  // each other. The sums rely on the starting values being declared before them.
  Subject(const TransformAnimatorAsset& asset, Ref<Transform> transform)
      : _asset(asset),
        _transform(transform),
        _startPosition(transform->LocalPosition()),
        _offsetPosition(_startPosition + asset.animatedLocalPosition),
        _startAngles(EulerAngles(transform->LocalRotation())),
        _targetAngles(_startAngles + asset.animatedLocalEulerAngle),
        _startScale(asset.initialScalePoint == InitialScalePoint::New ? asset.initialLocalScale
                                                                      : transform->LocalScale()) {}

  void Pose(float progress) const {
    if (_asset.isPositionAnimationEnabled) _transform->SetLocalPosition(PositionAt(progress));
    if (_asset.isRotationAnimationEnabled) _transform->SetLocalRotation(Euler(AnglesAt(progress)));
    if (_asset.isScalingAnimationEnabled) _transform->SetLocalScale(ScaleAt(progress));
  }

  // The step loop stops short of progress 1: with 1000 ms its last pose is at 986 / 1000. This
  // adds the final pose, then puts the position back even after a transition out, while rotation
  // and scale keep their end values.
  void Finish() const {
    Pose(1);
    if (_asset.isPositionAnimationEnabled) _transform->SetLocalPosition(_startPosition);
  }

 private:
  Vec3 PositionAt(float progress) const {
    const Vec3 curves = Evaluate(progress, _asset.axisTypeForPositionAnimation,
                                 _asset.curveForPositionAnimation, _asset.curveForPositionAnimationOnX,
                                 _asset.curveForPositionAnimationOnY, _asset.curveForPositionAnimationOnZ);
    // Coming in is tested first, so there separate curves act as a blend share for each axis. Only
    // going out do they multiply: a start of 4 with a curve value of 0.5 gives 2, and the offset
    // plays no part.
    if (_asset.transitionTypeForPosition == TransitionType::TransitionIn) {
      return Blend(_offsetPosition, _startPosition, curves);
    }
    if (_asset.axisTypeForPositionAnimation == AxisType::Seperate) return _startPosition * curves;
    return Blend(_startPosition, _offsetPosition, curves);
  }

  Vec3 AnglesAt(float progress) const {
    const Vec3 curves =
        Evaluate(progress, _asset.axisTypeForRotationAnimation, _asset.curveForLocalEulerAngleAnimation,
                 _asset.curveForLocalEulerAngleAnimationOnX, _asset.curveForLocalEulerAngleAnimationOnY,
                 _asset.curveForLocalEulerAngleAnimationOnZ);
    // This product is neither clamped nor blended from the start. A start of 30 degrees with an
    // offset of 60 gives 90, which a curve value of 0.5 turns into 45.
    if (_asset.axisTypeForRotationAnimation == AxisType::Seperate) return _targetAngles * curves;
    return Blend(_startAngles, _targetAngles, curves);
  }

  Vec3 ScaleAt(float progress) const {
    const Vec3 curves =
        Evaluate(progress, _asset.axisTypeForScalingAnimation, _asset.curveForLocalScaleAnimation,
                 _asset.curveForLocalScaleAnimationOnX, _asset.curveForLocalScaleAnimationOnY,
                 _asset.curveForLocalScaleAnimationOnZ);
    // Scale blends with either axis type, since separate curves only give each axis its own share.
    return Blend(_startScale, _asset.animatedLocalScale, curves);
  }

  const TransformAnimatorAsset& _asset;
  Ref<Transform> _transform;
  Vec3 _startPosition;
  Vec3 _offsetPosition;
  Vec3 _startAngles;
  Vec3 _targetAngles;
  Vec3 _startScale;
};

/// Keeps the controller alive for as long as its routine, which takes it off the asset's list.
Routine Play(std::shared_ptr<Controller> controller, TransformAnimatorAsset& asset,
             std::function<void()> onEnd) {
  co_await controller->DoAnimation(asset, onEnd);
}

}  // namespace

Routine Controller::DoAnimation(TransformAnimatorAsset& asset, std::function<void()> OnAnimationEnd) {
  std::vector<Subject> subjects;
  for (const Ref<Transform>& transform : GetAnimatedTransform) {
    // An empty reference gets no subject, as building one reads the transform. The check below
    // then finds it, so the animation ends before its first pose.
    if (transform) subjects.emplace_back(asset, transform);
  }

  const float duration = asset.durationOfAnimation * 1000;
  // Objects can vanish during the wait, so the check comes before each pose touches them.
  for (float remaining = duration; remaining > 0 && !IsAnyOfTransformIsDestroyed();
       remaining -= kStepMilliseconds) {
    for (const Subject& subject : subjects) subject.Pose(1 - remaining / duration);
    co_await RealSeconds(kStepMilliseconds / 1000);
  }

  // The loop ends either on time or on a loss, so this asks again which it was. After a loss the
  // remaining objects keep their last pose, without the final one.
  if (IsAnyOfTransformIsDestroyed()) {
    asset.OnRemovingAnimationFromTheList(*this, nullptr);
    co_return;
  }
  // The final pose comes before the removal, so the end callback finds the objects finished and a
  // new animation started there records the restored position.
  for (const Subject& subject : subjects) subject.Finish();
  asset.OnRemovingAnimationFromTheList(*this, OnAnimationEnd);
}

bool Controller::IsAnyOfTransformIsDestroyed() const {
  // An empty list counts as intact, so it runs its full time and still reports its end.
  return std::ranges::any_of(GetAnimatedTransform, std::logical_not());
}

void TransformAnimatorAsset::DoAnimate(const Transforms& listOfTransforms,
                                       std::function<void()> OnAnimationEnd) {
  if (IsAnyTransformAlreadyAnimating(listOfTransforms)) {
    console::Warning(
        "One of the 'transform' is busy with another animation. Failed To Execute the requested animation");
    return;
  }
  // Listed before the task starts, so a second request for the same objects is refused from here
  // on.
  const auto controller =
      _listOfDynamicAnimation.emplace_back(std::make_shared<Controller>(listOfTransforms));
  StartTask(this, Play(controller, *this, std::move(OnAnimationEnd)));
}

bool TransformAnimatorAsset::IsAnyTransformAlreadyAnimating(const Transforms& listOfTransforms) const {
  return std::ranges::any_of(_listOfDynamicAnimation, [&](const auto& running) {
    return std::ranges::find_first_of(listOfTransforms, running->GetAnimatedTransform) !=
           listOfTransforms.end();
  });
}

void TransformAnimatorAsset::OnRemovingAnimationFromTheList(const Controller& dynamicAnimation,
                                                            const std::function<void()>& OnAnimationEnd) {
  // Erased before the callback runs, so the callback may animate the same objects again without
  // being refused.
  std::erase_if(_listOfDynamicAnimation,
                [&](const auto& running) { return running.get() == &dynamicAnimation; });
  if (OnAnimationEnd) OnAnimationEnd();
}

}  // namespace quorin::core
