#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/core_enums.h"
#include "platform/assets/asset.h"
#include "platform/math/curve.h"
#include "platform/routine/routine.h"
#include "platform/scene/transform.h"

namespace quorin::core {

/// A short, curve-driven animation of local position, rotation and scale that plays on any set of objects.
///
/// It runs in real time, in steps that count 17 ms each however long they take. Each channel follows its one
/// curve with `OneForAll`, and its three curves with `Seperate`.
class TransformAnimatorAsset final : public Asset {
 public:
  using Transforms = std::vector<Ref<Transform>>;

  /// One running animation.
  class ControllerForDynamicAnimation {
   public:
    explicit ControllerForDynamicAnimation(Transforms listOfTransform)
        : GetAnimatedTransform(std::move(listOfTransform)) {}

    /// Plays the asset, and leaves its running list at the end or as soon as an object is gone.
    Routine DoAnimation(TransformAnimatorAsset& asset, std::function<void()> OnAnimationEnd);

    bool IsAnyOfTransformIsDestroyed() const;

    Transforms GetAnimatedTransform;
  };

  TransformAnimatorAsset() { name = "TransformAnimatorAsset"; }

  /// Refuses, with a warning, while this asset is animating any of the objects. `OnAnimationEnd` is not
  /// called then, nor when one of the objects is destroyed on the way.
  void DoAnimate(const Transforms& listOfTransforms, std::function<void()> OnAnimationEnd = {});

  bool IsAnyTransformAlreadyAnimating(const Transforms& listOfTransforms) const;

  /// Frees the animation's objects for new requests, and then calls `OnAnimationEnd` if there is one.
  void OnRemovingAnimationFromTheList(const ControllerForDynamicAnimation& dynamicAnimation,
                                      const std::function<void()>& OnAnimationEnd);

  bool isPositionAnimationEnabled = false;
  bool isRotationAnimationEnabled = false;
  bool isScalingAnimationEnabled = false;
  float durationOfAnimation = 1;  ///< Seconds, from 0.1 to 5.

  // An object comes in from its offset position or goes out to it, and either way ends where it started.
  // Going out with `Seperate`, each curve multiplies that axis of the starting position instead.

  CoreEnums::AxisType axisTypeForPositionAnimation = CoreEnums::AxisType::OneForAll;
  CoreEnums::TransitionType transitionTypeForPosition = CoreEnums::TransitionType::TransitionIn;
  Vec3 animatedLocalPosition = kZero;  ///< The offset from the starting position.
  Curve curveForPositionAnimation;
  Curve curveForPositionAnimationOnX;
  Curve curveForPositionAnimationOnY;
  Curve curveForPositionAnimationOnZ;

  // An object turns to its starting angles plus the offset. With `Seperate`, each curve multiplies that sum.

  CoreEnums::AxisType axisTypeForRotationAnimation = CoreEnums::AxisType::OneForAll;
  Vec3 animatedLocalEulerAngle = kZero;  ///< The offset, in degrees.
  Curve curveForLocalEulerAngleAnimation;
  Curve curveForLocalEulerAngleAnimationOnX;
  Curve curveForLocalEulerAngleAnimationOnY;
  Curve curveForLocalEulerAngleAnimationOnZ;

  CoreEnums::AxisType axisTypeForScalingAnimation = CoreEnums::AxisType::OneForAll;
  CoreEnums::InitialScalePoint initialScalePoint = CoreEnums::InitialScalePoint::Current;
  Vec3 initialLocalScale = kZero;   ///< The starting scale with `InitialScalePoint::New`.
  Vec3 animatedLocalScale = kZero;  ///< The scale to reach; not an offset.
  Curve curveForLocalScaleAnimation;
  Curve curveForLocalScaleAnimationOnX;
  Curve curveForLocalScaleAnimationOnY;
  Curve curveForLocalScaleAnimationOnZ;

 private:
  std::vector<std::shared_ptr<ControllerForDynamicAnimation>> _listOfDynamicAnimation;
};

}  // namespace quorin::core
