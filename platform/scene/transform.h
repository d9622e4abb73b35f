#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/ref.h"

class SceneObject;

/// What stays as it is when a transform gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Where an object is, and its place in the hierarchy. Whatever is not called local is in world space.
class Transform final : public Referable {
 public:
  explicit Transform(SceneObject& object) : _object(&object) {}

  SceneObject& object() const { return *_object; }

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position) { SetLocal(_localPosition, position); }
  void SetLocalRotation(Quat rotation) { SetLocal(_localRotation, rotation); }
  void SetLocalScale(Vec3 scale) { SetLocal(_localScale, scale); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return _parent ? Vec3(Matrix()[3]) : _localPosition; }
  Quat Rotation() const;
  /// The length of each local axis in the world.
  Vec3 Scale() const;
  void SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }
  void SetRotation(Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Turns the forward axis to `point`; does nothing when standing on it.
  void LookAt(Vec3 point, Vec3 up = kUp);

  /// From local to world space.
  const Mat4& Matrix() const;
  /// Rises whenever the world values are worked out anew, which only a change to this transform or to one of
  /// its ancestors calls for: while it reads the same, they all keep their values to the bit.
  std::uint64_t WorldVersion() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  /// An axis at scale 0 gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  Ref<Transform> Parent() const { return _parent; }
  Transform& Root();
  const std::vector<Transform*>& Children() const { return _children; }
  /// Throws when there is no such child.
  Transform& Child(int index) const { return *_children.at(index); }
  /// True for `ancestor` itself, too.
  bool IsWithin(const Transform& ancestor) const;

  /// Makes this the last child of `parent`, or a top-level object when that is empty.
  void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);

 private:
  friend class World;

  template <class T>
  void SetLocal(T& field, const T& value) {
    field = value;
    if (!_isStale) MarkStale();
  }
  void MarkStale();
  void Refresh() const;
  void Unlink();

  Transform* _parent = nullptr;
  Vec3 _localPosition = kZero;
  mutable bool _isStale = true;  ///< The world values are out of date; then so are those of every descendant.
  Quat _localRotation = kNoRotation;
  Vec3 _localScale = kOne;
  SceneObject* _object;
  std::vector<Transform*> _children;
  mutable Quat _rotation;
  mutable Mat4 _matrix;
  mutable std::uint64_t _worldVersion = 0;
};
