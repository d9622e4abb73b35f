/*
 * Puts every lookup through `CheckIndex`, which logs a bad index before the caller falls back to a
 * default.
 */
#include "gameplay/characters/dialouge_pack.h"

#include "platform/engine/console.h"

namespace quorin::gameplay {
namespace {

// `count` itself is out of range: 3 entries allow 0 to 2, and an empty list allows nothing.
bool CheckIndex(const char* what, int index, std::ptrdiff_t count) {
  const bool isValid = index >= 0 && index < count;
  if (!isValid) console::Error("Invalid {} : {}, Must be with in [0,{})", what, index, count);
  return isValid;
}

}  // namespace

bool DialougePack::IsValidDialouge(int dialogue) const {
  return CheckIndex("DialougeIndex", dialogue, std::ssize(dialouges));
}

bool DialougePack::IsValidDialougeScript(int dialogue, int line) const {
  // The dialogue is checked first; only then may its list of lines be measured.
  return IsValidDialouge(dialogue) &&
         CheckIndex("DialougeScriptIndex", line, std::ssize(dialouges[dialogue].dialougeScripts));
}

int DialougePack::GetNumberOfDialougeScript(int dialogue) const {
  return IsValidDialouge(dialogue) ? std::ssize(dialouges[dialogue].dialougeScripts) : 0;
}

const DialougeScript& DialougePack::LineAt(int dialogue, int line) const {
  // Static, because the caller gets a reference that must outlive the call.
  static const DialougeScript kNoLine{.dialougeTag = DialougeTag::Random};
  return IsValidDialougeScript(dialogue, line) ? dialouges[dialogue].dialougeScripts[line] : kNoLine;
}

}  // namespace quorin::gameplay
