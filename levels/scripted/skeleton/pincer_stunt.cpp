/*
 * Runs the jump between closing hazards. `JumpIn` slows his run, his animation and the hazards,
 * `ThirdSequence` resumes the run and later calls `DelayedBlend`, and a fall leaves the tweens
 * playing until `DelayedFail`.
 */
#include "levels/scripted/skeleton/pincer_stunt.h"

#include "platform/engine/random.h"
#include "platform/tween/transform_tweens.h"

namespace Taluvex {

Tween PincerStunt::CloseIn(Ref<Transform> hazard, float z, float seconds) {
  return tween::MoveZ(hazard, z, seconds).SetEase(Ease::Linear);
}

void PincerStunt::UpdateDistance(float pathSpeed) {
  // Tweens outlive the fall here, so without this test they could go on moving the fallen body
  // along the path.
  if (!isRagdoll) ScriptedStunt::UpdateDistance(pathSpeed);
}

void PincerStunt::JumpIn(const Approach& approach, PaceListener hazards) {
  ChangeAnimation("Run", "Jump");
  SetCameraPriorities({2, 3, 1});
  // The handles follow this time, not the hazards': a coast of 1 s shows them after 0.75 s.
  SlowRun(approach.coastSeconds);
  tween::Float(this, approach.zoomFrom, approach.zoomTo, 0.5f, [this](float distance) {
    vCam1->distance = distance;
  }).SetEase(approach.zoomEase);
  SlowAction(kHazardsSlowDownSeconds, std::move(hazards));
}

void PincerStunt::ThirdSequence() {
  SetCameraPriorities({1, 2, 3});
  Resume();
  After(1.25f, [this] { DelayedBlend(); });
}

void PincerStunt::ActiveRun() {
  PlayOn("Jump", "Run");
}

void PincerStunt::RagdollControl(bool activate) {
  SetCameraPriorities({1, 2, 3});
  Fall(activate, {.endsTweens = false, .failDelay = 1.5f});
  WatchFallWith(*vCam3);
}

void PincerStunt::DelayedFail() {
  ScriptedStunt::DelayedFail();
  // Makes up for `endsTweens = false` in `RagdollControl`.
  tween::KillAll();
}

void PincerStunt::ApplyForce(float force) {
  const Vec3 push = obstacle->transform().Up() * force;
  const Vec3 stray{-rng::Range(4, 6), 0, rng::Range(1, 1.5f)};
  LeadBody(colliders).AddForce(push + stray, ForceMode::VelocityChange);
}

void PincerStunt::PlayCelebration() {
  ChangeAnimation("Run", "Celebrate");
  StopAndComplete(*vCam2);
}

}  // namespace Taluvex
