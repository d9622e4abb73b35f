/*
 * Raises at most one of two events, guarded by a flag that both calls share.
 */
#include "content/kit/set/referee.h"

#include <utility>

namespace kit {

void Referee::CallFall() {
  // When hazards are cleared the flag is not even touched, so a later finish can still win.
  if (!_isClear && !std::exchange(_isDecided, true)) fell.Raise();
}

void Referee::CallFinish() {
  if (!std::exchange(_isDecided, true)) finished.Raise();
}

}  // namespace kit
