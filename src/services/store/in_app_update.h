#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "platform/store_update.h"

namespace ks::services {

/// The dialog that offers the store's update at start-up. Its node outlives scene loads.
class InAppUpdate : public Component {
 public:
  /// Hears why there was no update, or an empty text when there was one. May be empty itself.
  using ErrorCallback = std::function<void(const std::string& reason)>;

  static constexpr std::string_view TAG = "IN_APP_UPDATE ";

  Ref<Node> content;  ///< The dialog; a child, since this node must stay active.
  Ref<Button> updateButton;
  Ref<Button> laterButton;
  Ref<Text> updateStatus;

  /// `isAvaiable` hears true exactly when the store offers an update.
  Routine CheckForUpdate(std::function<void(bool)> isAvaiable);
  /// Lasts until the dialog is hidden. A forced update has no later button.
  Routine DOShow(ErrorCallback onUpdateError, bool forceUpdate);
  /// Downloads and installs what the last check found.
  Routine UpdateApp(ErrorCallback onUpdateError);

 private:
  void OnWake() override;
  void OnStart() override;

  void OnUpdateClicked();
  void OnLaterClicked();
  void OnUpdateEnded(const std::string& reason);
  /// Reports `reason` and hides the dialog.
  void Close(const std::string& reason);
  void SetButtonsEnabled(bool enabled);
  Routine Announce(platform::UpdateInfo info);
  Routine Download(platform::UpdateError& error);
  Routine Install(platform::UpdateError& error);

  std::optional<platform::UpdateInfo> appUpdateInfo_;
  ErrorCallback onUpdateError_;
};

}  // namespace ks::services
