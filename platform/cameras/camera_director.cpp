/*
 * Lets the virtual cameras track first, so that each director then blends shots of the current
 * frame. A director keeps a stack of takes, oldest first: a new leader is pushed on top, its share
 * grows with time, and takes under a finished one are dropped. The blended shot goes to the
 * director's own transform and Camera.
 */
#include "platform/cameras/camera_director.h"

#include "platform/engine/timing.h"
#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/tween/ease.h"

float CameraDirector::Take::Share() const {
  // A blend time of 0 takes the first branch, which also avoids dividing by it.
  return seconds >= camera->blendSeconds ? 1 : Eased(Ease::InOutSine, seconds / camera->blendSeconds);
}

void CameraDirector::DirectAll() {
  const float seconds = timing::Delta();
  Roster<VirtualCamera>::ForEach([=](VirtualCamera& camera) { camera.Track(seconds); });
  Roster<CameraDirector>::ForEach([=](CameraDirector& director) { director.Direct(seconds); });
}

void CameraDirector::OnEnable() {
  Roster<CameraDirector>::Join(*this);
}

void CameraDirector::OnDisable() {
  Roster<CameraDirector>::Leave(*this);
}

void CameraDirector::Direct(float seconds) {
  // Cameras can be destroyed in mid-blend; their takes go first because the code below
  // dereferences each camera.
  std::erase_if(_takes, [](const Take& take) { return !take.camera; });
  if (const Ref<VirtualCamera> leader = Leader(); leader && leader != LiveCamera())
    _takes.push_back({leader});
  if (_takes.empty()) return;

  for (Take& take : _takes) take.seconds += seconds;
  while (_takes.size() > 1 && _takes[1].Share() == 1) _takes.erase(_takes.begin());

  // The loop blends the front shot with itself, which changes nothing, so a lone first take shows
  // at once without fading in.
  Shot shot = _takes.front().camera->CurrentShot();
  for (const Take& take : _takes) shot = Blend(shot, take.camera->CurrentShot(), take.Share());
  Show(shot);
}

Ref<VirtualCamera> CameraDirector::Leader() const {
  // Starting from the live camera and replacing it just for a strictly higher priority is what
  // settles ties. With no candidate the result is null, and Direct goes on showing the takes it
  // has.
  Ref<VirtualCamera> leader = LiveCamera() && LiveCamera()->IsLive() ? LiveCamera() : nullptr;
  Roster<VirtualCamera>::ForEach([&](VirtualCamera& camera) {
    if (!leader || camera.priority > leader->priority) leader = camera;
  });
  return leader;
}

void CameraDirector::Show(const Shot& shot) {
  transform().SetPosition(shot.Position());
  transform().SetRotation(shot.Rotation());
  object().Get<Camera>()->fieldOfView = shot.fieldOfView;
}
