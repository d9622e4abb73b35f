/*
 * Registers a coin with the CoinManager, then turns the player's first touch into a payout and
 * destroys the coin.
 */
#include "gameplay/economy/coins/coin_attribute.h"

#include <utility>

#include "gameplay/economy/coins/coin_manager.h"
#include "platform/physics/collider_2d.h"

namespace quorin::gameplay {

void CoinAttribute::OnCreate() {
  for (const Ref<Component>& component : object().Components()) {
    if (const auto collider = component.As<Collider2D>()) {
      collider->triggerEntered.Add(this, &CoinAttribute::OnTouched);
    }
  }
}

void CoinAttribute::OnFirstFrame() {
  CoinManager::Instance->AddOre(transform(), trailRendererReference);
}

void CoinAttribute::OnTouched(Collider2D& other) {
  // The tag is tested first, so that another object's touch does not mark the coin as collected.
  if (other.object().tag != "Player" || std::exchange(_isCollected, true)) return;
  CoinManager::Instance->AddCoinToUser(coinToBeAwarded, particleColor);
  object().Destroy();
}

}  // namespace quorin::gameplay
