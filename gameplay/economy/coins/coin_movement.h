#pragma once

#include "gameplay/economy/payer.h"
#include "platform/assets/template.h"
#include "platform/math/color.h"
#include "platform/routine/routine.h"

class ParticleSystem;
class SpriteRenderer;

namespace quorin::gameplay {

/// A flying coin. It lands and shrinks away, and one second after its launch it credits its value and shows
/// it as a floating "+" text. It follows game time, not the game speed, and destroys itself.
class CoinMovement final : public Payer {
 public:
  Ref<SpriteRenderer> coinCircleReference;
  Ref<ParticleSystem> coinSparkeTrailReference;

  /// `infoPrefab` has a `UiRect` and a `Text` at its root. The landing point is also the text's place under
  /// `infoParent`.
  void StartCoinMovement(Ref<Transform> infoParent, Ref<Template> infoPrefab, Ref<Transform> coinParent,
                         Vec2 landingPoint, Color color, int value, bool showCoinUpdateInGameplay = true);

  void OnEnable() override;
  void OnFirstFrame() override { m_InitialScale = transform().LocalScale(); }
  void OnDestroy() override;

 private:
  Routine CoinMovementController();
  Routine Fly();
  Routine Shrink();
  Routine FloatText();
  void PayWhatIsOwed() override;
  /// Seconds since the launch.
  float Age() const;

  Vec2 m_InitialScale{1};
  Vec2 m_SpawnPosition{0};  ///< The landing point.
  int m_CoinValue = 0;
  Color m_CoinColor;
  Ref<Transform> m_CoinInfoParent;
  Ref<Template> m_CoinInfoPrefab;
  Ref<SceneObject> _text;
  double _launchTime = 0;
  bool _isLaunched = false;
  bool _isOwing = false;
  RoutineHandle _flight;
};

}  // namespace quorin::gameplay
