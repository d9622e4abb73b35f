#pragma once

#include <functional>
#include <string>

#include "platform/engine/device.h"
#include "platform/scene/component.h"
#include "platform/storage/files.h"
#include "platform/storage/object_file.h"

namespace quorin::core {

/// Whole objects, of any type that `object_file` takes, in files of the device's data folder.
///
/// A failed save throws and leaves the earlier file whole. A damaged or foreign file throws on loading.
class SaveLoadOperation final : public Component {
 public:
  template <class T>
  static void SaveData(const T& data, const std::function<void()>& OnDataSaved, const std::string& fileName,
                       const std::string& extension) {
    const std::string path = PathOf(fileName, extension);
    console::Info("SavedFile : {}", path);
    object_file::Save(path, data);
    if (OnDataSaved) OnDataSaved();
  }

  /// `OnDataLoadFailed` means that there is no such file.
  template <class T>
  static void LoadData(const std::function<void()>& OnDataLoadFailed,
                       const std::function<void(T)>& OnDataLoadSucceed, const std::string& fileName,
                       const std::string& extension) {
    const std::string path = PathOf(fileName, extension);
    if (!files::Exists(path)) {
      if (OnDataLoadFailed) OnDataLoadFailed();
      return;
    }
    T data = object_file::Load<T>(path);
    if (OnDataLoadSucceed) OnDataLoadSucceed(std::move(data));
  }

 private:
  static std::string PathOf(const std::string& fileName, const std::string& extension) {
    return Device::Current().dataFolder + "/" + fileName + "." + extension;
  }
};

}  // namespace quorin::core
