#pragma once

#include <string>
#include <utility>

#include "platform/assets/asset.h"

/// A text that ships with the game, such as a table.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string text) : text(std::move(text)) {}

  std::string text;
};
