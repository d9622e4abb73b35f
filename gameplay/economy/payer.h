#pragma once

#include "platform/scene/component.h"

namespace quorin::gameplay {

/// The base of every component that holds earned money while it is shown on its way to the wallet. When the
/// show is cut short, by a quit or by the component's deactivation or end, the money is paid all the same.
class Payer : public Component {
 public:
  void OnDisable() final { PayWhatIsOwed(); }
  void OnDestroy() override { PayWhatIsOwed(); }
  void OnQuit() final { PayWhatIsOwed(); }

 protected:
  /// Credits at once all that is still held, and sees to it that none of it is credited again.
  virtual void PayWhatIsOwed() = 0;
};

}  // namespace quorin::gameplay
