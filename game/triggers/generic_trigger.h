#pragma once

#include <string>
#include <vector>

#include "platform/assets/template.h"
#include "platform/engine/event.h"
#include "platform/scene/component.h"

namespace Taluvex {

using CustomGameObjectEvent = Event<Ref<SceneObject>>;

/// Reports the first object with a given tag that enters its object's trigger, and the first that leaves.
class GenericTrigger final : public Component {
 public:
  std::string comparisonTag;
  bool isParticleApplicable = false;
  bool isCollided = false;                       ///< True from the entry on.
  std::vector<Ref<Template>> hitParticlePrefab;  ///< Made and played where the entering object is nearest.
  CustomGameObjectEvent onTriggerEnterCallback;
  CustomGameObjectEvent onTriggerExitCallback;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void SpawnHitParticles(Vec3 position) const;

  bool _isTriggerEnterFired = false;
  bool _isTriggerExitFired = false;
};

}  // namespace Taluvex
