#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "toolkit/storage/hard_data.h"

/// Saves a numbered screenshot at each press of a key. The numbers go on from run to run.
class CaptureScreenShot final : public Component {
 public:
  std::string key = "insert";
  std::string fileName;  ///< What stands before the number. A relative path starts at the data folder.

  /// The number of the next picture.
  int count() { return Counter(); }
  void SetCount(int count) { Counter().SetValue(count); }

  /// Saves the picture of this frame, once that is final.
  void Capture();

  void OnFrame() override;

 private:
  VEKT::HardData<int>& Counter();

  std::optional<VEKT::HardData<int>> _countHD;
};
