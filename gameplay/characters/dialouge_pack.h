#pragma once

#include <string>
#include <vector>

#include "gameplay/characters/speech_color.h"
#include "platform/assets/asset.h"
#include "platform/render/sprite.h"

namespace quorin::gameplay {

/// Who speaks a line.
enum class DialougeTag { Player, NPC, Random };

/// One line of a dialogue.
struct DialougeScript {
  DialougeTag dialougeTag = DialougeTag::Player;
  Sprite expression;
  Color speechColor = kClear;  ///< All zero stands for black.
  std::string speech;
};

/// Scripted dialogues, for a game to read line by line and pass to the `CharacterExpressionController`.
///
/// An index that is out of range logs an error. Such a dialogue has no lines, and such a line is spoken by
/// `Random`, in black, without a picture or words.
class DialougePack final : public Asset {
 public:
  struct Dialouge {
    std::string dialougeName;
    std::vector<DialougeScript> dialougeScripts;  ///< In speaking order.
  };

  std::vector<Dialouge> dialouges;

  bool IsValidDialouge(int dialogue) const;
  bool IsValidDialougeScript(int dialogue, int line) const;
  int GetNumberOfDialougeScript(int dialogue) const;

  DialougeTag GetDialougeTag(int dialogue, int line) const { return LineAt(dialogue, line).dialougeTag; }
  Sprite GetDialougeExpression(int dialogue, int line) const { return LineAt(dialogue, line).expression; }
  std::string GetDialougeSpeech(int dialogue, int line) const { return LineAt(dialogue, line).speech; }
  Color GetDialougeSpeechColor(int dialogue, int line) const {
    return SpeechColor(LineAt(dialogue, line).speechColor);
  }

 private:
  const DialougeScript& LineAt(int dialogue, int line) const;
};

}  // namespace quorin::gameplay
