/*
 * Ties one button to one link: setting the link updates the label, height and object name, then
 * rebinds the click. The binding runs again on the first frame, which covers a link set in the
 * scene.
 */
#include "sdk/consent/quick_link_button.h"

#include <utility>

#include "platform/engine/device.h"
#include "platform/locale/plain_text.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace KelvaneSDK {
namespace {

constexpr std::size_t kLongestShortLink = 64;
constexpr float kShortLinkHeight = 65;
constexpr float kLongLinkHeight = 95;

}  // namespace

void QuickLinkButton::Init() {
  if (!button) button = object().Get<Button>();
  if (!button || link.empty()) {
    console::Error("Please set link properly!");
    return;
  }
  // Binding can run twice, from `SetLink` and on the first frame, so old handlers go first and a
  // click opens the link once.
  button->onClick.Clear();
  button->onClick.Add(this, [this] { Device::Current().openLink(link); });
}

void QuickLinkButton::SetLink(std::string newLink) {
  link = std::move(newLink);
  button = object().Get<Button>();
  object().GetInChildren<Text>()->text = link;
  object().Get<UiRect>()->size.y = link.size() <= kLongestShortLink ? kShortLinkHeight : kLongLinkHeight;
  // The second dot-separated piece: "a.b.c" names the object "b". Without a dot the name stays.
  if (const auto parts = plain_text::Split(link, "."); parts.size() > 1) object().name = parts[1];
  Init();
}

}  // namespace KelvaneSDK
