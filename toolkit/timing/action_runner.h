#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

/// The working half of a centralizer: in every frame it runs the periodic actions that are due, and then the
/// delayed ones. An action that throws is logged and dropped, and the others go on.
class ActionRunner : public Component {
 public:
  using Action = std::function<void()>;

  void OnFrame() override;

 protected:
  struct DelayedAct {
    Action act;
    bool useRealTime = false;
    bool needsMono = false;
    Ref<Component> monoRef;
    double time = 0;  ///< When it is due, on the clock that it uses.
  };

  // Each of these logs an error when it refuses.

  static bool AcceptsUpdate(Ref<Component> mono, const Action& act);
  static bool AcceptsDelayed(const Action& act);

  int AddUpdate(Ref<Component> mono, Action act, float timeGap, float initialGap);
  bool RemoveUpdate(int key) { return _updateableActions.erase(key) > 0; }
  void AddDelayed(DelayedAct delayed, float delay);

 private:
  struct UpdateableAction {
    Ref<Component> mono;
    Action act;
    float timeGap;
    double lastTime;
  };

  void Update_UpdatableActions();
  void Update_DelayedActions();
  /// False when the action is finished with.
  static bool RunIfDue(UpdateableAction& action);

  int _actCount = 0;
  std::map<int, std::shared_ptr<UpdateableAction>> _updateableActions;
  std::vector<DelayedAct> _delayedActions;
};
