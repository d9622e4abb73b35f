/*
 * Attaches a star emitter to a figure's head bone, and can hook it to the set's fall event so that
 * it plays without a script.
 */
#include "content/kit/props/gags/dizzy_stars.h"

#include "content/kit/set/prop.h"
#include "content/kit/star_mesh.h"

namespace kit {

Ref<ParticleSystem> DizzyStars(const Figure& figure) {
  // A second copy of the face, turned half round, gives the star a back.
  const MeshBuilder face = StarMesh(0.5f, kWhite);
  return Emitter(figure.Bone(HumanBone::Head),
                 {.burst = 7,
                  .rate = 3,
                  .duration = 5,
                  .radius = 0.2f,
                  .spread = 180,
                  .speed = {1, 2},
                  .lifetime = {0.8f, 1.2f},
                  .gravity = -2.5f,
                  .drag = 3,
                  .mesh = MeshBuilder(face).Add(face, {.turn = {0, 180, 0}}).Build(),
                  .size = {0.2f, 0.32f},
                  .sizeOverLife = {{0.6f, 1}, {1, 0}},
                  .colors = {Rgb(0xffd53d), Rgb(0xfff08a)},
                  .facing = ParticleFacing::Camera,
                  .spin = {-300, 300},
                  .unlit = true});
}

// Call it once per set, as each call adds another emitter and listener.
void DizzyAfterFall(Set& set) {
  set.OnFall().Add(DizzyStars(set.stuntman), &ParticleSystem::Play);
}

}  // namespace kit
