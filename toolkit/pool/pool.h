#pragma once

#include "platform/assets/template.h"
#include "platform/scene/component.h"

namespace VEKT {

/// Marks a copy that belongs to the `Pool`. One that a scene places with `alive` off joins it as a free copy.
class PooledItem final : public Component {
 public:
  bool alive = true;  ///< In use, as opposed to free.
  int useCount = 0;   ///< How often it has been handed out.
  Ref<Template> original;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class Pool;

  /// Kept here and not in a table of the pool's, so that it ends with the copy.
  bool _isKnown = false;
};

/// Copies of templates that are switched off and used again in place of being destroyed.
class Pool {
 public:
  /// The parent of copies that are given none. It is found or made when it is needed.
  static inline Ref<SceneObject> UnmanagedPooledObjectParent;

  /// The copy freed last, or a new one. A reused copy is activated before it is moved.
  static Ref<SceneObject> Instantiate(Ref<Template> original, Vec3 position, Quat rotation,
                                      Ref<Transform> parent = {});
  /// The same at the world's origin.
  static Ref<SceneObject> Instantiate(Ref<Template> original, Ref<Transform> parent = {});

  /// Frees a copy, and with `shouldTrash` moves it under the pool's parent. Any other object is destroyed.
  static void Destroy(Ref<SceneObject> gameObject, bool shouldTrash);

  /// True for the pool's copies, free or in use.
  static bool IsPooled(Ref<SceneObject> gameObject);

  /// Takes in a copy as a free one. Throws if it is pooled already.
  static void RegisterToPool(Ref<PooledItem> ppitem);

  /// The number of templates that the pool has seen.
  static int& poolCount();

 private:
  static Ref<PooledItem> MakeCopy(Ref<Template> original, Vec3 position, Quat rotation);
};

}  // namespace VEKT
