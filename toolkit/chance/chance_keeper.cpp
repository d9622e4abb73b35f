/*
 * Builds a weighted list from the designer's options and rolls on it.
 */
#include "toolkit/chance/chance_keeper.h"

#include "platform/engine/console.h"

namespace VEKT {

void ChanceKeeper::Init() {
  _clist.emplace().Refresh(pseudoSize, pseudoStrength);
  for (const ElementChance& option : options) _clist->Add(option.element, option.chance);
  // Comes after the loop because each share depends on the total.
  _clist->Normalize();
}

Ref<Template> ChanceKeeper::Roll() {
  if (_clist) return _clist->Roll();
  console::Error("Chance Manager not initialized...");
  return {};
}

}  // namespace VEKT
