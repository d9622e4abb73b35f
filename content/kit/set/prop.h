#pragma once

#include <string>

#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/geometry/mesh_builder.h"
#include "platform/scene/scene.h"

/// The scenes' building blocks. Colliders are made from the very shapes that meshes are, so that what the
/// player sees is what the stuntman hits.
namespace kit {

/// Makes an object that shows `model`, at the top of the scene or as a child.
Ref<SceneObject> Prop(Scene& scene, std::string name, const MeshBuilder& model, Vec3 at = kZero,
                      Vec3 turn = kZero);
Ref<SceneObject> Prop(SceneObject& parent, std::string name, const MeshBuilder& model, Vec3 at = kZero,
                      Vec3 turn = kZero);

/// Shows `model` without a shadow of its own, which suits floors, markings and whatever is far away.
Ref<SceneObject> Backdrop(Scene& scene, std::string name, const MeshBuilder& model);

/// A backdrop that gives off its own light, such as a moon or a neon sign.
Ref<SceneObject> Glowing(Scene& scene, std::string name, const MeshBuilder& model);

/// An unseen object, by whose axes a level script aims a push.
Ref<SceneObject> Aim(Scene& scene, std::string name, Quat rotation);

/// The height of the floor that `Ground` makes.
inline constexpr float kFloorHeight = 0;

/// A wide floor at height 0 that bodies come to rest on. Markings go 0.01 above it and upwards.
Ref<SceneObject> Ground(Scene& scene, Color color);

// Each makes a solid collider on a new child of `parent`. A rod gets round ends.

Ref<Collider> Solid(SceneObject& parent, const shape::Box& box);
Ref<Collider> Solid(SceneObject& parent, const shape::Sphere& sphere);
Ref<Collider> Solid(SceneObject& parent, const shape::Rod& rod);

/// Gives `object` a body that stays where it is put until `SetKinematic(false)` lets it go.
Ref<Rigidbody> HeldBody(SceneObject& object, float mass);

/// Makes a particle system on a new child of `parent`; it waits for `Play`.
Ref<ParticleSystem> Emitter(SceneObject& parent, ParticleEffect effect, Vec3 at = kZero);

}  // namespace kit
