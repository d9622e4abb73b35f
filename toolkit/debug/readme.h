#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/render/texture.h"

/// A page of documentation for an authoring tool to show.
class Readme final : public Asset {
 public:
  struct Section {
    std::string heading;
    std::string text;
    std::string linkText;
    std::string url;
  };

  std::shared_ptr<const Texture> icon;
  std::string title;
  std::vector<Section> sections;
  bool loadedLayout = false;
};
