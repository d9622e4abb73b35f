/*
 * Runs a launched coin through flight, shrinking, payment and a floating text, in one routine that
 * awaits each stage in turn. Stages up to the risen text end by the age since launch, so a slow
 * frame does not push back the ones after it. The debt is raised before the routine starts and
 * cleared by the first payment, so the value is credited once.
 */
#include "gameplay/economy/coins/coin_movement.h"

#include <string>
#include <utility>

#include "gameplay/economy/game_manager.h"
#include "platform/engine/timing.h"
#include "platform/math/scalar.h"
#include "platform/particles/particle_system.h"
#include "platform/render/drawables/sprite_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace quorin::gameplay {
namespace {

// Seconds after the launch.
constexpr float kLanded = 0.5f;
constexpr float kShrunk = 0.75f;
constexpr float kCredited = 1;
constexpr float kTextRisen = 2;

constexpr float kTextLingerSeconds = 1;
const Vec2 kTextRise{0, 1};

}  // namespace

void CoinMovement::StartCoinMovement(Ref<Transform> infoParent, Ref<Template> infoPrefab,
                                     Ref<Transform> coinParent, Vec2 landingPoint, Color color, int value,
                                     bool /*showCoinUpdateInGameplay*/) {
  m_CoinInfoParent = infoParent;
  m_CoinInfoPrefab = infoPrefab;
  m_SpawnPosition = landingPoint;
  m_CoinColor = color;
  m_CoinValue = value;
  // `Age()` counts from here, so this is set before the routine starts.
  _launchTime = timing::Now();

  coinSparkeTrailReference->effect.colors = {color};
  coinCircleReference->color = color;
  transform().SetParent(coinParent);
  _isLaunched = _isOwing = true;
  _flight = StartRoutine(CoinMovementController());
}

void CoinMovement::OnEnable() {
  // A deactivation has ended the flight and paid for it, so there is nothing left to show.
  if (_isLaunched && !_flight.IsRunning()) object().Destroy();
}

void CoinMovement::OnDestroy() {
  // The text hangs under `infoParent`, not under the coin, so it would outlive the coin if it were
  // not destroyed here.
  if (_text) _text->Destroy();
  Payer::OnDestroy();
}

Routine CoinMovement::CoinMovementController() {
  co_await Fly();
  co_await Shrink();
  PayWhatIsOwed();
  // The text's canvas may have gone with a scene that this coin has outlived.
  if (m_CoinInfoParent) co_await FloatText();
  co_await Seconds(kTextLingerSeconds);
  object().Destroy();
}

Routine CoinMovement::Fly() {
  while (Age() < kLanded) {
    // The blend starts from the current position, not the launch position, so each frame covers a
    // growing share of what is left: a tenth at 0.05 seconds, half at 0.25.
    transform().SetPosition({Lerp(Vec2(transform().Position()), m_SpawnPosition, Age() / kLanded), 0});
    co_await EndOfFrame();
  }
  transform().SetPosition({m_SpawnPosition, 0});
}

Routine CoinMovement::Shrink() {
  while (Age() < kCredited) {
    // The limits are reversed so that the scale falls: the factor is 1 at 0.5 seconds, 0.6 at 0.6
    // and 0 at 0.75.
    transform().SetLocalScale({m_InitialScale * InverseLerp(kShrunk, kLanded, Age()), 0});
    co_await EndOfFrame();
  }
  transform().SetLocalScale(0);
}

Routine CoinMovement::FloatText() {
  _text = m_CoinInfoPrefab->Instantiate(m_CoinInfoParent);
  const Ref<Text> label = _text->Get<Text>();
  label->color = m_CoinColor;
  label->text = "+" + std::to_string(m_CoinValue) + " $";

  const Ref<UiRect> rect = _text->Get<UiRect>();
  rect->SetPosition(m_SpawnPosition);
  // `rect` is tested again after each wait, because the text can be destroyed in the meantime.
  while (rect && Age() < kTextRisen) {
    rect->SetPosition(Lerp(rect->Position(), m_SpawnPosition + kTextRise, Age() - kCredited));
    co_await EndOfFrame();
  }
}

void CoinMovement::PayWhatIsOwed() {
  if (std::exchange(_isOwing, false)) GameManager::Instance->UpdateInGameCurrency(m_CoinValue);
}

float CoinMovement::Age() const {
  return static_cast<float>(timing::Now() - _launchTime);
}

}  // namespace quorin::gameplay
