#pragma once

#include "platform/engine/event.h"
#include "platform/render/drawables/drawable.h"

namespace quorin::gameplay::service {

/// Knows the screen's orientation and shape, and sets the frame rate. The first one made outlives scene
/// changes.
///
/// It measures when it is created and on `ReCalculateDeviceInfo`; it does not follow a resize by itself.
class DeviceInfoManager final : public Drawable {
 public:
  static inline Ref<DeviceInfoManager> Instance;

  static inline const Vec2 BASE_RESOLUTION_FOR_ANDROID_LOW_END{320, 480};
  static inline const Vec2 BASE_RESOLUTION_FOR_ANDROID_10x16{480, 800};
  static inline const Vec2 BASE_RESOLUTION_FOR_ANDROID_09x16{360, 640};
  static inline const Vec2 BASE_RESOLUTION_FOR_ANDROID_10x17{600, 1024};
  /// Followed by the application's version, the key that records the wipe of the preferences.
  static constexpr const char* HAS_RESET_PLAYERPREF = "HAS_RESET_PLAYERPREF_";

  bool showFPS = false;                    ///< Shows the frame time at the top of the screen.
  bool showGameSpeed = false;              ///< Shows the time scale below it.
  int targetedFramePerSec = 60;            ///< 12 to 60.
  bool resetPlayerPrefAtBegining = false;  ///< Wipes all preferences, once for each application version.

  // The event of the screen's class is raised on the first frame.

  Event<> OnAndroidLowEndDevicesEvent;
  Event<> OnAndroid10x16DevicesEvent;
  Event<> OnAndroid09x16DevicesEvent;
  Event<> OnAndroid10x17DevicesEvent;

  /// A square screen counts as portrait.
  bool IsPortraitMode() const { return _screenSize.x <= _screenSize.y; }
  /// The screen's long side over its short side.
  float GetAspectRatioFactor() const { return m_AspectRatioFactor; }
  /// The numbers of the screen's class, such as (9, 16); zero if no class has ever matched.
  Vec2 GetAspectRatio() const { return m_AspectRatio; }
  /// How many times larger the screen is than its class's base resolution.
  float GetUIPositionFactor() const { return (m_ScreenSizeMultiplier.x + m_ScreenSizeMultiplier.y) * 0.5f; }

  /// `scalingFactor` times a rectangle of the screen's shape whose long side is the height of the main
  /// camera's view, in world units; z is 1. In portrait that rectangle is the view itself.
  Vec3 GetScaledValueForSprite(float scalingFactor) const;
  /// Half the width and height of that rectangle, for any orthographic camera.
  Vec2 GetHalfViewSize(float orthographicSize) const;

  void ReCalculateDeviceInfo();

  bool IsDevice_iPhone() const { return false; }
  bool IsDevice_iPad() const { return false; }
  bool IsDevice_iPhoneX() const { return false; }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void Draw(DrawList& list) override;
  int DrawOrder() const override;

 private:
  Routine ResetPreferencesOnce();

  Vec2 _screenSize{0};
  Vec2 m_AspectRatio{0};
  float m_AspectRatioFactor = 1;
  Vec2 m_ScreenSizeMultiplier{0};
  float _smoothedFrameTime = 0;
};

}  // namespace quorin::gameplay::service
