/*
 * Turns a key press into a PNG file whose number comes from a stored counter. `Capture` picks the
 * name at once, and a task writes the file at the end of the frame.
 */
#include "toolkit/debug/capture_screen_shot.h"

#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/math/scalar.h"
#include "platform/render/screen.h"
#include "platform/routine/routine.h"
#include "platform/storage/files.h"

namespace {

Routine SaveWhenDrawn(std::string path) {
  co_await EndOfFrame();
  files::CreateFolderOf(path);
  if (!screen::SavePng(path)) console::Error("Cannot write {}", path);
}

}  // namespace

void CaptureScreenShot::Capture() {
  const int number = count();
  // The number is used up before the picture is written, so a failed write leaves a gap in place
  // of a reused name.
  SetCount(SaturatingAdd(number, 1));
  const std::string folder = fileName.starts_with('/') ? "" : Device::Current().dataFolder + '/';
  StartTask(this, SaveWhenDrawn(fmt::format("{}{}{}.png", folder, fileName, number)));
}

void CaptureScreenShot::OnFrame() {
  if (input::KeyPressed(key)) Capture();
}

// Made on first use, then kept for later calls.
VEKT::HardData<int>& CaptureScreenShot::Counter() {
  return _countHD ? *_countHD : _countHD.emplace("VEKT_SCREEN_CAPTURE_COUNT", 0);
}
