#pragma once

#include <string>

#include "platform/ui/button.h"

namespace KelvaneSDK {

/// A button that shows a link and opens it.
class QuickLinkButton final : public Component {
 public:
  Ref<Button> button;  ///< The one on the same object, unless set.
  std::string link;

  /// Makes opening the link all that a click does. Logs an error without a button or a link.
  void Init();

  /// Also shows the link, makes room for a long one, and names the object after its site.
  void SetLink(std::string newLink);

  void OnFirstFrame() override { Init(); }
};

}  // namespace KelvaneSDK
