/*
 * Copies an object tree by walking it depth first inside the callback of a `Template`, which is
 * then instantiated. For each object the walk sets its own properties first, then hands each
 * component to the copier for its kind, and last creates the children and descends into them.
 * Scripts take part through `IDuplicable`, and components that match no test are passed over.
 */
#include "toolkit/utilities/duplicate.h"

#include "platform/assets/template.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/drawables/mesh_renderer.h"

namespace {

void CopyRenderer(const MeshRenderer& original, SceneObject& onto) {
  const Ref<MeshRenderer> copy = onto.Add<MeshRenderer>(original.mesh);
  copy->color = original.color;
  copy->emission = original.emission;
  copy->texture = original.texture;
  copy->unlit = original.unlit;
  copy->castsShadow = original.castsShadow;
  copy->SetEnabled(original.IsEnabled());
}

// Sizes differ by shape and go in at creation; the settings that all colliders share are left to
// `CopyCollider`. Whatever is neither box nor sphere is read as a capsule, so a new kind of
// collider needs a branch of its own before that.
Ref<Collider> CopyShape(Ref<Collider> original, SceneObject& onto) {
  if (const auto box = original.As<BoxCollider>()) return onto.Add<BoxCollider>(box->size);
  if (const auto sphere = original.As<SphereCollider>()) return onto.Add<SphereCollider>(sphere->radius);
  const auto capsule = original.As<CapsuleCollider>();
  return onto.Add<CapsuleCollider>(capsule->radius, capsule->height, capsule->axis);
}

void CopyCollider(Collider& original, SceneObject& onto) {
  const Ref<Collider> copy = CopyShape(original, onto);
  copy->center = original.center;
  copy->friction = original.friction;
  copy->bounce = original.bounce;
  copy->SetTrigger(original.IsTrigger());
  copy->SetEnabled(original.IsEnabled());
}

void CopyBody(const Rigidbody& original, SceneObject& onto) {
  const Ref<Rigidbody> copy = onto.Add<Rigidbody>();
  copy->mass = original.mass;
  copy->drag = original.drag;
  copy->angularDrag = original.angularDrag;
  copy->SetKinematic(original.IsKinematic());
  copy->SetGravity(original.UsesGravity());
}

// The name is not set here, because `copy` is created with it: the root by the `Template`, a child
// by `CreateChild`.
void CopyFamily(const SceneObject& original, SceneObject& copy) {
  copy.tag = original.tag;
  copy.layer = original.layer;
  // Takes the object's own flag, so a child that is off only because of its parent is not switched
  // off itself.
  copy.SetActive(original.IsActiveSelf());
  // Local values serve the root as well: an object at local x 1 under a parent at x 5 gets a
  // top-level copy at x 1, not at x 6.
  copy.transform().SetLocalPosition(original.transform().LocalPosition());
  copy.transform().SetLocalRotation(original.transform().LocalRotation());
  copy.transform().SetLocalScale(original.transform().LocalScale());

  for (const Ref<Component>& component : original.Components()) {
    if (const auto renderer = component.As<MeshRenderer>()) CopyRenderer(*renderer, copy);
    if (const auto collider = component.As<Collider>()) CopyCollider(*collider, copy);
    if (const auto body = component.As<Rigidbody>()) CopyBody(*body, copy);
    if (const auto script = component.As<IDuplicable>()) script->DuplicateOnto(copy);
  }
  for (const Transform* child : original.transform().Children()) {
    CopyFamily(child->object(), *copy.CreateChild(child->object().name));
  }
}

}  // namespace

Ref<SceneObject> Duplicate(const SceneObject& original) {
  return Template(original.name, [&](SceneObject& root) { CopyFamily(original, root); }).Instantiate();
}
