#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace gl {

/// The graphics card's copies of meshes or textures. Each is made when first drawn, renewed after an edit and
/// dropped once its source is gone.
template <class Source, class Copy>
class GpuCache {
 public:
  const Copy& Get(const std::shared_ptr<const Source>& source, std::uint64_t revision) {
    Entry& entry = _entries[source.get()];
    if (entry.source.expired() || entry.revision != revision) {
      entry.copy.Upload(*source);
      entry.source = source;
      entry.revision = revision;
    }
    return entry.copy;
  }

  void DropUnused() {
    std::erase_if(_entries, [](const auto& pair) { return pair.second.source.expired(); });
  }

  int Count() const { return static_cast<int>(_entries.size()); }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    std::uint64_t revision = 0;
    Copy copy;
  };

  std::unordered_map<const Source*, Entry> _entries;
};

}  // namespace gl
