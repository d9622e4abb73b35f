#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/engine_state.h"
#include "platform/scene/ref.h"

/// Shared data that sits on no object: settings, templates, text, event channels.
class Asset : public Referable {
 public:
  std::string name;
};

/// An owner of assets. Each scene has one, and so has the engine.
class AssetStore {
 public:
  template <class T, class... Args>
  Ref<T> Make(Args&&... args) {
    T* asset = new T(std::forward<Args>(args)...);
    _assets.emplace_back(asset);
    return asset;
  }

  /// The oldest asset of that name and kind; empty when there is none.
  template <class T>
  Ref<T> Find(std::string_view name) const {
    for (const auto& asset : _assets) {
      if (T* found = asset->name == name ? dynamic_cast<T*>(asset.get()) : nullptr) return found;
    }
    return {};
  }

 private:
  std::vector<std::unique_ptr<Asset>> _assets;
};

/// Makes an asset that lasts as long as the engine. A scene makes its own with `Scene::assets`.
template <class T, class... Args>
Ref<T> MakeAsset(Args&&... args) {
  return EngineState<AssetStore>().Make<T>(std::forward<Args>(args)...);
}

/// The assets that last as long as the engine, by name.
namespace resources {

template <class T, class... Args>
Ref<T> Add(std::string name, Args&&... args) {
  const Ref<T> asset = MakeAsset<T>(std::forward<Args>(args)...);
  asset->name = std::move(name);
  return asset;
}

/// Empty when there is no resource of that name and kind.
template <class T>
Ref<T> Load(std::string_view name) {
  return EngineState<AssetStore>().Find<T>(name);
}

}  // namespace resources
