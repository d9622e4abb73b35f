#pragma once

#include "gameplay/economy/fountains/earning_fountain.h"
#include "gameplay/pools/pre_loaded_prefab.h"
#include "platform/math/color.h"

namespace quorin::gameplay {

/// A fountain of texts in the world that show what was earned. It keeps a level total and credits no wallet.
class PointEarningController final : public EarningFountain {
 public:
  /// The last one created.
  static inline Ref<PointEarningController> Instance;

  Ref<PreLoadedPrefab> pointContainer;  ///< Of objects with a `Text` or a `TextMesh`.
  Ref<Transform> transformRefereneOfWorldSpaceCanvas;
  Ref<Transform> transformReferenceOfCamera;
  float pointMovementSpeed = 10;  ///< Units a second of game time.

  /// Begins a level, or only changes the base amount of a running one. Points have no upgrade.
  void PreProcess(double baseAmount, float /*upgradeProgression*/ = 0) { BeginLevel(baseAmount); }

  /// Earns `multiplier` times the base amount. With `kClear` the text keeps the colour that it has.
  void AddPointToUser(Vec3 spawn, Vec3 displacement, double multiplier = 1, Color textColor = kClear);

  double GetNumberOfPointEarnedInThisLevel() const { return _earnedOnThisLevel; }

  void OnCreate() override { Instance = this; }

 private:
  Wait NextStep() const override;
  void Step() override;
  void Pose(const Flight& flight, float progress) override;
  void Arrive(const Flight& flight) override;
};

}  // namespace quorin::gameplay
