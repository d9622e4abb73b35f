#pragma once

#include <vector>

#include "platform/engine/event.h"
#include "platform/scene/component.h"
#include "services/device/aspect_class.h"

namespace quorin::gameplay::service {

/// An event for each shape of screen.
struct DeviceOptimizedEvent {
  Event<> OnIPhoneLowEndDevicesEvent;  ///< 3:2.
  Event<> OnIPadDevicesEvent;          ///< 4:3; never raised.
  Event<> OnIPhoneDevicesEvent;        ///< 16:9 and longer.
  Event<> OnIPhoneXDevicesEvent;       ///< 19.5:9; never raised.
  Event<> OnAndroid10x16DevicesEvent;
  Event<> OnAndroid10x17DevicesEvent;
};

/// The variants of one object for the shapes of screen, with their events. Any of them may be left empty.
struct DeviceOptimizedObject : DeviceOptimizedEvent {
  Ref<SceneObject> objectWith3x2;
  Ref<SceneObject> objectWith4x3;
  Ref<SceneObject> objectWith16x9;
  Ref<SceneObject> objectWith19_5x9;
  Ref<SceneObject> objectWith16x10;
  Ref<SceneObject> objectWith17x10;
};

/// Shows the variants, and raises the events, that are meant for this screen. It needs a `DeviceInfoManager`.
class DifferentDeviceEvent final : public Component {
 public:
  bool DisabledTriggerOnStart = false;  ///< Keeps the first frame from calling `EnableDeviceObjects`.
  std::vector<DeviceOptimizedObject> deviceOptimizedObject;
  std::vector<DeviceOptimizedEvent> deviceOptimizedEvent;

  /// For each object, shows the screen's variant alone and raises its event. Where that variant is missing,
  /// the first one there is shows as well. A screen of no class counts as the last one seen, or as 3:2.
  void EnableDeviceObjects();

  /// Raises the screen's event in every entry of `deviceOptimizedEvent`; none for a screen of no class.
  void InvokeDeviceEvent();
  /// The same for one entry. An index outside the table is a console error.
  void InvokeDeviceEvent(int objectIndex);

  void OnFirstFrame() override;

 private:
  /// False, with the class left as it was, for a screen of no class.
  bool RefreshClass();

  AspectClass _aspectClass = AspectClass::LowEnd;
};

}  // namespace quorin::gameplay::service
