/*
 * Drives the stunt as a chain of animator bools and cameras: he runs, jumps in slow motion, and
 * after Continue either lands and celebrates or falls. The ballerinas are addressed by index and
 * share his pace in slow motion, so the kicks stay matched to the leap. Delayed callbacks start
 * the kicks, the kickers' exit and the end of their brief lag.
 */
#include "levels/pose/ballerina.h"

#include <array>

#include "levels/pose/skeleton/player_common_elements.h"
#include "platform/tween/transform_tweens.h"

namespace Taluvex {
namespace {

constexpr std::array kKickers{0, 1};
constexpr std::array kDancers{2, 3};
constexpr float kWingsX = -3;

}  // namespace

void LevelBallerina::FirstSequence() {
  ChangeAnimation("idle", "Run");
  isRunning = true;
  After(ballerinaDelay, [this] { BallerinaKick(); });
}

RigFields LevelBallerina::BodyFields() {
  return {leftLegObject, rightLegObject, LeftArmObject, rightArmObject, headObject, leftFoot,
          rightFoot,     leftHand,       rightHand,     head,           hitBoxs,    colliders};
}

void LevelBallerina::BallerinaKick() {
  // `at` throws on a missing entry, so both ballerina lists need all four places filled.
  ballerinaAnimator.at(0)->Play(PlayerCommonElements::KICK_RIGHT);
  ballerinaAnimator.at(1)->Play(PlayerCommonElements::KICK_LEFT);
}

void LevelBallerina::SecondSequence() {
  ChangeCamera(vCam1, vCam2);
  ChangeAnimation("Run", "Jump");
  SlowToStandstill();
}

void LevelBallerina::SlowDownAnimation(float pace) {
  animator->speed = pace;
  SetKickersPace(pace, pace);
}

void LevelBallerina::SetKickersPace(float first, float second) {
  ballerinaAnimator.at(0)->speed = first;
  ballerinaAnimator.at(1)->speed = second;
}

void LevelBallerina::OnContinue() {
  ChangeCamera(vCam2, vCam3);
  Resume();
  for (const int dancer : kDancers) ballerinaTransform.at(dancer)->object().SetActive(true);
  // Two seconds of waiting and a two-second glide take the kickers off about four seconds after
  // Continue.
  After(2, [this] { DeactiveBallerina(); });
}

void LevelBallerina::DeactiveBallerina() {
  for (const int index : kKickers) {
    const Ref<Transform> kicker = ballerinaTransform.at(index);
    // The callback holds its own reference to the kicker, as it runs long after this loop has
    // ended.
    tween::MoveX(kicker, kWingsX, 2).OnComplete([kicker] { kicker->object().SetActive(false); });
  }
}

void LevelBallerina::ActiveRun() {
  animator->speed = 1;
  ChangeAnimation("Jump", "Run");
  ChangeCamera(vCam3, vCam4);
}

void LevelBallerina::RagdollControl(bool activate) {
  Fall(activate, {.switches = {.solidity = false}});
  hitParticle->Play();
  // For a moment the second kicker lags, which takes the two out of step.
  SetKickersPace(1, 0.7f);
  // A quarter of a second at 0.7 leaves the second kicker 0.075 seconds of animation behind. Equal
  // paces afterwards keep that gap.
  After(0.25f, [this] { NPC_Blend(); });
}

void LevelBallerina::NPC_Blend() {
  SetKickersPace(1, 1);
}

void LevelBallerina::PlayCelebration() {
  ChangeAnimation("Run", "Celebrate");
  for (const int dancer : kDancers) ballerinaAnimator.at(dancer)->Play("dance");
  CompleteLevel(*vCam3);
}

}  // namespace Taluvex
