/*
 * Holds a pose relative to the parent and works out the world matrix and rotation only when they
 * are read. A change marks the transform and those below it stale, and the next read refreshes it
 * after its parents. SetParent moves a subtree while keeping its world or local pose.
 */
#include "platform/scene/transform.h"

#include <stdexcept>

#include "platform/engine/engine_state.h"
#include "platform/scene/world.h"

namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) {
    // An axis scaled to nothing has no inverse and gives 0: (6, 4, 5) by (2, 0, 1) is (3, 0, 5).
    value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : 0;
  }
  return value;
}

}  // namespace

Quat Transform::Rotation() const {
  if (_isStale) Refresh();
  return _rotation;
}

Vec3 Transform::Scale() const {
  const Mat4& matrix = Matrix();
  // Lengths have no sign, so a mirrored axis reads as positive.
  return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

void Transform::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's unit rotation, so that parent times local gives the rotation
  // asked for.
  SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

const Mat4& Transform::Matrix() const {
  if (_isStale) Refresh();
  return _matrix;
}

std::uint64_t Transform::WorldVersion() const {
  if (_isStale) Refresh();
  return _worldVersion;
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
  return Matrix() * Vec4(localPoint, 1);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in the reverse of the order Refresh applies them.
  // Unrotated at x = 1 with scale 2, a point at x = 5 becomes 2.
  return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Transform& Transform::Root() {
  return _parent ? _parent->Root() : *this;
}

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
  // IsWithin counts the transform itself, so this also refuses making it its own parent.
  if (parent && parent->IsWithin(*this)) throw std::invalid_argument("An object cannot be its own ancestor");
  // The world pose must be read while the old parent is still linked.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = _parent ? _localScale * _parent->Scale() : _localScale;

  // Only the root's scene is reliable, so it is copied down before the object may become top-level
  // itself.
  _object->_scene = Root()._object->_scene;
  Unlink();
  _parent = parent.Get();
  if (_parent) _parent->_children.push_back(this);
  MarkStale();
  EngineState<World>().NoteHierarchyChange();

  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
    SetLocalScale(_parent ? DivideOrZero(scale, _parent->Scale()) : scale);
  }
  _object->RefreshActivity();
}

void Transform::MarkStale() {
  _isStale = true;
  for (Transform* child : _children) {
    // Refreshing a transform refreshes its ancestors, so nothing below a stale child can be fresh
    // and the walk may stop there.
    if (!child->_isStale) child->MarkStale();
  }
}

void Transform::Refresh() const {
  _matrix = glm::mat4_cast(_localRotation);
  for (int axis = 0; axis < 3; ++axis) _matrix[axis] *= _localScale[axis];
  _matrix[3] = Vec4(_localPosition, 1);
  _rotation = _localRotation;
  if (_parent) {
    _matrix = _parent->Matrix() * _matrix;
    // The parent's field can be read directly because Matrix() has just refreshed it.
    _rotation = _parent->_rotation * _rotation;
  }
  _isStale = false;
  // Counts refreshes, not changes: several moves between two reads raise it once.
  ++_worldVersion;
}

void Transform::Unlink() {
  if (_parent) std::erase(_parent->_children, this);
  _parent = nullptr;
}
