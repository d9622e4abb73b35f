/*
 * Builds scene objects out of meshes and colliders. The makers of visible objects go through one
 * helper that turns the object and gives it a mesh renderer, and the shadowless and unlit variants
 * then change a flag on that renderer. Each collider gets a child object of its own, so that its
 * place and turn are relative to the parent and leave the parent's transform alone.
 */
#include "content/kit/set/prop.h"

#include "platform/render/drawables/mesh_renderer.h"

namespace kit {
namespace {

Ref<SceneObject> Dress(Ref<SceneObject> object, const MeshBuilder& model, Vec3 turn) {
  object->transform().SetLocalRotation(Euler(turn));
  object->Add<MeshRenderer>(model.Build());
  return object;
}

SceneObject& ColliderHolder(SceneObject& parent, Vec3 at, Quat rotation) {
  SceneObject& holder = *parent.CreateChild(parent.name, at);
  holder.transform().SetLocalRotation(rotation);
  return holder;
}

}  // namespace

Ref<SceneObject> Prop(Scene& scene, std::string name, const MeshBuilder& model, Vec3 at, Vec3 turn) {
  return Dress(scene.Create(std::move(name), at), model, turn);
}

Ref<SceneObject> Prop(SceneObject& parent, std::string name, const MeshBuilder& model, Vec3 at, Vec3 turn) {
  return Dress(parent.CreateChild(std::move(name), at), model, turn);
}

Ref<SceneObject> Backdrop(Scene& scene, std::string name, const MeshBuilder& model) {
  const Ref<SceneObject> backdrop = Prop(scene, std::move(name), model);
  backdrop->Get<MeshRenderer>()->castsShadow = false;
  return backdrop;
}

Ref<SceneObject> Glowing(Scene& scene, std::string name, const MeshBuilder& model) {
  const Ref<SceneObject> backdrop = Backdrop(scene, std::move(name), model);
  backdrop->Get<MeshRenderer>()->unlit = true;
  return backdrop;
}

Ref<SceneObject> Aim(Scene& scene, std::string name, Quat rotation) {
  const Ref<SceneObject> aim = scene.Create(std::move(name));
  aim->transform().SetRotation(rotation);
  return aim;
}

Ref<SceneObject> Ground(Scene& scene, Color color) {
  constexpr float kWidth = 600;
  const auto ground = Backdrop(scene, "Ground", MeshBuilder().Plane({.size = Vec2(kWidth), .color = color}));
  // The box is 4 high and centred at -2, so its top lies at height 0, level with the visible
  // plane.
  Solid(*ground, shape::Box{.at = {0, -2, 0}, .size = {kWidth, 4, kWidth}});
  return ground;
}

Ref<Collider> Solid(SceneObject& parent, const shape::Box& box) {
  return ColliderHolder(parent, box.at, Euler(box.turn)).Add<BoxCollider>(box.size);
}

Ref<Collider> Solid(SceneObject& parent, const shape::Sphere& sphere) {
  return ColliderHolder(parent, sphere.at, kNoRotation).Add<SphereCollider>(sphere.radius);
}

Ref<Collider> Solid(SceneObject& parent, const shape::Rod& rod) {
  // The capsule stands along its own y axis, so its holder sits midway between the ends and is
  // turned from up to the rod's direction. Its height includes both caps: a rod 0.6 long with
  // radius 0.3 gives a capsule 1.2 high, which reaches 0.3 past each end.
  SceneObject& holder =
      ColliderHolder(parent, (rod.from + rod.to) / 2.f, FromToRotation(kUp, rod.to - rod.from));
  return holder.Add<CapsuleCollider>(rod.radius, glm::distance(rod.from, rod.to) + 2 * rod.radius);
}

Ref<Rigidbody> HeldBody(SceneObject& object, float mass) {
  const Ref<Rigidbody> body = object.Add<Rigidbody>();
  body->mass = mass;
  body->SetKinematic(true);
  return body;
}

Ref<ParticleSystem> Emitter(SceneObject& parent, ParticleEffect effect, Vec3 at) {
  return parent.CreateChild("Particles", at)->Add<ParticleSystem>(std::move(effect));
}

}  // namespace kit
