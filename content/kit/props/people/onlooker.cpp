/*
 * Creates a bystander whose animator idles until the set's win or fall event switches on a clap or
 * a wince.
 */
#include "content/kit/props/people/onlooker.h"

namespace kit {
namespace {

/// With both hands before the face, shaking the head.
AnimationClip Wince() {
  Pose hiding = poses::Standing();
  hiding.spine = {.pitch = 10, .turn = 12};
  hiding.head = {.pitch = 14, .turn = 10};
  hiding.arms = {.swing = 88, .spread = 8, .turn = 16, .bend = 88};
  // One key is enough: the loop alternates it with its mirror image, which turns the head the
  // other way.
  return MirroredLoop(1.4f, {{0, hiding}});
}

}  // namespace

Figure Onlooker(Set& set, const Look& look, Vec3 at, float turn) {
  const Figure onlooker =
      MakeFigure(*set.scene.Create("Cast"), look,
                 AnimatorController(clips::Idle()).When("Clap", clips::Clap()).When("Wince", Wince()),
                 {.name = "Onlooker", .at = at, .turn = turn, .ragdoll = false});
  // The names must match the conditions given to the controller above.
  set.OnWin().Add(onlooker.animator, &Animator::SetBool, "Clap", true);
  set.OnFall().Add(onlooker.animator, &Animator::SetBool, "Wince", true);
  return onlooker;
}

}  // namespace kit
