#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace KelvaneSDK {

/// The consent dialog: four pages that ask whether device data may be used for analytics and for adverts.
class GDPRFlowController final : public Component {
 public:
  enum class GDPRpage { Intro, Benefits, Options, Warning };
  /// Hears the two answers, at most once for each opening.
  using Receiver = std::function<void(bool analytics, bool ads)>;

  Ref<Button> disruptiveButton;  ///< Outside the dialog; opens it again after a refusal.
  Ref<SceneObject> root;         ///< Active while the dialog is open.
  Ref<Transform> panelRoot;      ///< Its children are the pages, in order.
  Ref<Button> proceedButton;     ///< The accepting button.
  Ref<Button> paranoiaButton;    ///< The other one.
  Ref<Toggle> analyticsToggle;
  Ref<Toggle> adsToggle;
  Ref<Text> proceedText;
  Ref<Text> paranoiaText;
  Ref<Transform> linkRoot;
  Ref<Template> linkPrefab;  ///< With a `QuickLinkButton` on its root.
  Ref<Text> introHeader;
  Ref<Text> introBody;
  Ref<Text> benefitsTitle;
  Ref<Text> warningBody;

  /// Opens on the first page, as for a player who has never been asked.
  void StartFlow(Receiver onComplete_analytics_ads);
  /// Opens on the options.
  void ReturnToFlow(Receiver onComplete_analytics_ads);

  GDPRpage currentPage() const { return _currentPage; }
  void SetPage(GDPRpage page);

  // What the two buttons do on the current page.

  void Proceed();
  void BeParanoid();

  /// Closes the dialog with these answers.
  void Action_Complete(bool analytics, bool ads);
  /// Hides the dialog and the button that opens it again.
  void Disable();

  /// Adds one button for each link.
  void PopulateLinks(const std::vector<std::string>& links);
  /// Writes the texts that speak of the game by its name.
  void SetName(std::string newGDPRname);
  const std::string& currentGameName() const { return _currentGameName; }

  void OnFirstFrame() override;

 private:
  void Open(GDPRpage page, Receiver receiver);
  void AcceptOptions();
  void SetLabels(const char* proceed, const char* paranoia);

  Receiver _onComplete_analytics_ads;
  GDPRpage _currentPage = GDPRpage::Intro;
  std::string _currentGameName;
};

}  // namespace KelvaneSDK
