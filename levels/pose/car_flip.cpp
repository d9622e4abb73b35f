/*
 * Pairs the runner with a car whose two clips are started by the run and by Continue, and which
 * shares his pace in slow motion. Dust and rocks are timed by switching their emission, while each
 * frame moves the dust to the car.
 */
#include "levels/pose/car_flip.h"

namespace Taluvex {

void LevelCarFlipDodge::OnFrame() {
  BaseClassCorvel::OnFrame();
  const Vec3 car = carTransform->Child(0).Position();
  // Height stays 0, so the dust keeps to the ground while the car turns in the air. From the
  // second sequence it trails by one: a car at z 12 has its dust at 11.
  dustParticle->transform().Parent()->SetPosition({car.x, 0, _secondDone ? car.z - 1 : car.z});
}

void LevelCarFlipDodge::FirstSequence() {
  BaseClassCorvel::FirstSequence();
  carAnimator->Play("car1");
  After(1, [this] { PlayParticle(); });
  // The first burst lasts from 1 to 1.4 seconds.
  After(1.4f, [this] { StopParticle(); });
}

void LevelCarFlipDodge::SetEmission(bool isOn) {
  dustParticle->emissionEnabled = isOn;
  rockParticle->emissionEnabled = isOn;
}

void LevelCarFlipDodge::SecondSequence() {
  _secondDone = true;
  ChangeCamera(vCam1, vCam2);
  SlowToStandstill();
}

void LevelCarFlipDodge::SlowDownAnimation(float pace) {
  animator->speed = pace;
  carAnimator->speed = pace;
}

void LevelCarFlipDodge::OnContinue() {
  Resume();
  carAnimator->Play("car2");
  After(2, [this] { PlayParticle(); });
  After(3, [this] { burnParticle->Play(); });
}

void LevelCarFlipDodge::ActiveRun() {
  if (isRagdoll) return;
  isRunning = false;
  ChangeCamera(vCam2, vCam3);
  animator->speed = 1;
}

void LevelCarFlipDodge::RagdollControl(bool activate) {
  if (isRagdoll) return;
  hitParticle->Play();
  ChangeCamera(vCam2, vCam3);
  StopAndFall(activate);
}

void LevelCarFlipDodge::ApplyForce(float force) {
  LeadBody(Body().colliders).AddForce((kUp + kBack) * force, ForceMode::VelocityChange);
}

}  // namespace Taluvex
