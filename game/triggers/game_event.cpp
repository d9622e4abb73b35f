#include "game/triggers/game_event.h"

#include <algorithm>

namespace Taluvex {

void GameEvent::Raise() {
  const std::vector<Ref<GameEventListener>> newestFirst(eventListeners.rbegin(), eventListeners.rend());
  for (const Ref<GameEventListener>& listener : newestFirst) {
    if (listener && IsRegistered(listener)) listener->OnEventRaised();
  }
}

void GameEvent::RegisterListener(Ref<GameEventListener> listener) {
  if (!IsRegistered(listener)) eventListeners.push_back(listener);
}

void GameEvent::UnregisterListener(Ref<GameEventListener> listener) {
  std::erase(eventListeners, listener);
}

bool GameEvent::IsRegistered(Ref<GameEventListener> listener) const {
  return std::ranges::find(eventListeners, listener) != eventListeners.end();
}

// A persistent listener may outlive the scene that owned its channel, or come into a scene that has none.
void GameEventListener::OnEnable() {
  if (Event) Event->RegisterListener(this);
}

void GameEventListener::OnDisable() {
  if (Event) Event->UnregisterListener(this);
}

}  // namespace Taluvex
