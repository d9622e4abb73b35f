/*
 * Adds named parameters to an event without duplicating a name.
 */
#include "platform/vendor/merrow_game_event.h"

#include <algorithm>

namespace MerrowStudios::Suite::Analytics {

void MerrowGameEvent::AddParam(const std::string& name, std::optional<Value> value, bool overrideExisting) {
  // Precedes the check of the value, so even a missing value leaves an empty list, which compares
  // unequal to none.
  if (!eventParams) eventParams.emplace();
  if (!value) return;
  const auto present = std::ranges::find(*eventParams, name, &Params::value_type::first);
  if (present == eventParams->end()) {
    eventParams->emplace_back(name, std::move(*value));
  } else if (overrideExisting) {
    present->second = std::move(*value);
  }
}

}  // namespace MerrowStudios::Suite::Analytics
