/*
 * Measures the screen, sorts it into a class of shape by its aspect ratio, and keeps the numbers
 * that layout code asks for. Creation takes the measures, the first frame raises the event of the
 * matching class, and each frame feeds the smoothed frame time that the overlay prints.
 * `ProfileOf` ties a class to its ratio, base resolution and event, and both the measuring and the
 * event go through it.
 */
#include "services/device/device_info_manager.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/engine_state.h"
#include "platform/engine/timing.h"
#include "platform/locale/number_text.h"
#include "platform/math/scalar.h"
#include "platform/render/camera.h"
#include "platform/routine/routine.h"
#include "platform/scene/singleton.h"
#include "platform/storage/prefs.h"
#include "platform/ui/overlay.h"
#include "platform/window/vertical_sync.h"
#include "services/device/aspect_class.h"

namespace quorin::gameplay::service {
namespace {

// Each frame moves the shown time a tenth of the way to the new one: from 16 ms, a 26 ms frame
// gives 17 ms.
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr int kOverlayLinePercent = 2;  ///< Of the screen's height.
constexpr Color kOverlayColor{0, 1, 0, 1};

struct ClassProfile {
  Vec2 aspectRatio;
  Vec2 baseResolution;
  Event<> DeviceInfoManager::*event;
};

std::optional<ClassProfile> ProfileOf(float aspectRatioFactor) {
  using Manager = DeviceInfoManager;
  const std::optional<AspectClass> aspectClass = AspectClassOf(aspectRatioFactor);
  if (!aspectClass) return std::nullopt;
  switch (*aspectClass) {
    case AspectClass::LowEnd:
      return {{{2, 3}, Manager::BASE_RESOLUTION_FOR_ANDROID_LOW_END, &Manager::OnAndroidLowEndDevicesEvent}};
    case AspectClass::Android10x16:
      return {{{10, 16}, Manager::BASE_RESOLUTION_FOR_ANDROID_10x16, &Manager::OnAndroid10x16DevicesEvent}};
    case AspectClass::Android10x17:
      return {{{10, 17}, Manager::BASE_RESOLUTION_FOR_ANDROID_10x17, &Manager::OnAndroid10x17DevicesEvent}};
    case AspectClass::Android09x16:
      return {{{9, 16}, Manager::BASE_RESOLUTION_FOR_ANDROID_09x16, &Manager::OnAndroid09x16DevicesEvent}};
  }
  return std::nullopt;
}

}  // namespace

Vec3 DeviceInfoManager::GetScaledValueForSprite(float scalingFactor) const {
  return {GetHalfViewSize(Camera::Main()->orthographicSize) * 2.f * scalingFactor, 1};
}

// With an orthographic size of 5 on a 1080 by 1920 screen the factor is about 1.78, which gives
// about (2.81, 5); turned to landscape it gives (5, 2.81).
Vec2 DeviceInfoManager::GetHalfViewSize(float orthographicSize) const {
  const float shortSide = orthographicSize / m_AspectRatioFactor;
  return IsPortraitMode() ? Vec2(shortSide, orthographicSize) : Vec2(orthographicSize, shortSide);
}

void DeviceInfoManager::ReCalculateDeviceInfo() {
  // The floor of 1 keeps a zero-sized screen from causing a division by zero in the next step.
  _screenSize = glm::max(Device::Current().screenSize, 1.f);
  m_AspectRatioFactor = std::max(_screenSize.x, _screenSize.y) / std::min(_screenSize.x, _screenSize.y);
  // A 720 by 1280 screen has a factor of about 1.78 and so gets 9:16 and a multiplier of (2, 2). A
  // screen of no class keeps the earlier values, which are zero at first.
  if (const std::optional<ClassProfile> profile = ProfileOf(m_AspectRatioFactor)) {
    m_AspectRatio = profile->aspectRatio;
    m_ScreenSizeMultiplier = _screenSize / profile->baseResolution;
  }
}

void DeviceInfoManager::OnCreate() {
  // A copy is destroyed before it could record its wipe, and so would wipe at every scene load.
  if (KeepPersistentInstance(Instance, *this) && resetPlayerPrefAtBegining) {
    StartRoutine(ResetPreferencesOnce());
  }
  Device::Current().targetFrameRate = targetedFramePerSec;
  EngineState<VerticalSync>().count = 0;
  ReCalculateDeviceInfo();
}

void DeviceInfoManager::OnFirstFrame() {
  if (const std::optional<ClassProfile> profile = ProfileOf(m_AspectRatioFactor)) {
    (this->*profile->event).Raise();
  }
}

void DeviceInfoManager::OnFrame() {
  _smoothedFrameTime = Lerp(_smoothedFrameTime, timing::RealDelta(), kFrameTimeSmoothing);
}

void DeviceInfoManager::Draw(DrawList& list) {
  const Culture& culture = Device::Current().culture;
  const float lineHeight = ToInt(Device::Current().screenSize.y) * kOverlayLinePercent / 100;
  const auto showLine = [&](int line, const std::string& text) {
    overlay::Label(list, text,
                   {.topLeft = {0, line * lineHeight}, .fontSize = lineHeight, .color = kOverlayColor});
  };

  if (showFPS) {
    const float rate = _smoothedFrameTime > 0 ? 1 / _smoothedFrameTime : 0;
    showLine(0, fmt::format("{} ms ({} fps)", number_text::Fixed(_smoothedFrameTime * 1000, 1, culture),
                            number_text::Fixed(rate, 0, culture)));
  }
  if (showGameSpeed) showLine(1, number_text::General(timing::Scale(), culture));
}

int DeviceInfoManager::DrawOrder() const {
  return overlay::kDrawOrder;
}

Routine DeviceInfoManager::ResetPreferencesOnce() {
  const std::string flagKey = HAS_RESET_PLAYERPREF + Application::Current().version;
  if (prefs::GetInt(flagKey) != 0) co_return;
  // The wipe would delete the flag too, so the flag is written after it. If the application closes
  // during the wait, the next start wipes again.
  prefs::DeleteAll();
  co_await Seconds(1);
  prefs::SetInt(flagKey, 1);
}

}  // namespace quorin::gameplay::service
