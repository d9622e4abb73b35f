/*
 * Picks, for the screen's class, which variant of each object to show and which event to raise.
 * Both public paths refresh the class from `DeviceInfoManager`'s measured ratio and then let
 * `SlotOf` map it to fields. Showing objects goes on with the remembered class if none matches,
 * while raising bare events stops there.
 */
#include "services/device/different_device_event.h"

#include "services/device/device_info_manager.h"

namespace quorin::gameplay::service {
namespace {

/// The fields that belong to one class of screen.
struct Slot {
  Ref<SceneObject> DeviceOptimizedObject::*variant;
  // Pointing into the base type lets one slot serve both tables, as `DeviceOptimizedObject`
  // derives from `DeviceOptimizedEvent`.
  Event<> DeviceOptimizedEvent::*event;
};

Slot SlotOf(AspectClass aspectClass) {
  using Entry = DeviceOptimizedObject;
  switch (aspectClass) {
    case AspectClass::Android09x16: return {&Entry::objectWith16x9, &Entry::OnIPhoneDevicesEvent};
    case AspectClass::Android10x17: return {&Entry::objectWith17x10, &Entry::OnAndroid10x17DevicesEvent};
    case AspectClass::Android10x16: return {&Entry::objectWith16x10, &Entry::OnAndroid10x16DevicesEvent};
    case AspectClass::LowEnd: break;
  }
  return {&Entry::objectWith3x2, &Entry::OnIPhoneLowEndDevicesEvent};
}

std::vector<Ref<SceneObject>> VariantsOf(const DeviceOptimizedObject& entry) {
  std::vector variants{entry.objectWith3x2,    entry.objectWith4x3,   entry.objectWith16x9,
                       entry.objectWith19_5x9, entry.objectWith16x10, entry.objectWith17x10};
  // With the empty ones gone, the front is the first variant that exists in the order above, which
  // is what `Enable` falls back on.
  std::erase(variants, nullptr);
  return variants;
}

void Enable(const DeviceOptimizedObject& entry, Slot slot) {
  const std::vector<Ref<SceneObject>> variants = VariantsOf(entry);
  const Ref<SceneObject> chosen = entry.*slot.variant;
  if (chosen) {
    for (const Ref<SceneObject>& variant : variants) {
      if (variant != chosen) variant->SetActive(false);
    }
    chosen->SetActive(true);
  }
  (entry.*slot.event).Raise();
  // This runs after the event and hides nothing, so variants that were already showing stay
  // visible beside the fallback.
  if (!chosen && !variants.empty()) variants.front()->SetActive(true);
}

}  // namespace

void DifferentDeviceEvent::EnableDeviceObjects() {
  RefreshClass();
  for (const DeviceOptimizedObject& entry : deviceOptimizedObject) Enable(entry, SlotOf(_aspectClass));
}

void DifferentDeviceEvent::InvokeDeviceEvent() {
  for (int index = 0; index < std::ssize(deviceOptimizedEvent); ++index) InvokeDeviceEvent(index);
}

void DifferentDeviceEvent::InvokeDeviceEvent(int objectIndex) {
  if (objectIndex < 0 || objectIndex >= std::ssize(deviceOptimizedEvent)) {
    console::Error("Invalid device event index : {}", objectIndex);
    return;
  }
  if (RefreshClass()) (deviceOptimizedEvent[objectIndex].*SlotOf(_aspectClass).event).Raise();
}

void DifferentDeviceEvent::OnFirstFrame() {
  if (!DisabledTriggerOnStart) EnableDeviceObjects();
}

bool DifferentDeviceEvent::RefreshClass() {
  const std::optional<AspectClass> found = AspectClassOf(DeviceInfoManager::Instance->GetAspectRatioFactor());
  // A ratio of 1.33 matches no class, so the remembered one stays: 3:2 if none has matched yet.
  _aspectClass = found.value_or(_aspectClass);
  return found.has_value();
}

}  // namespace quorin::gameplay::service
