#include "services/store/in_app_update.h"

#include "engine/core/assert.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/phone.h"
#include "platform/services.h"
#include "services/analytics/firebase_manager.h"

namespace ks::services {
namespace {

using platform::UpdateAvailability;
using platform::UpdateError;

constexpr float kReadingTime = 1.f;  ///< Seconds that each status stays up.
constexpr float kProgressInterval = 0.25f;

std::string Describe(const platform::UpdateInfo& info) {
  switch (info.availability) {
    case UpdateAvailability::UpdateNotAvailable: return "No updates are available.";
    case UpdateAvailability::UpdateAvailable:
      return fmt::format("An update available with VersionCode: {}", info.availableVersionCode);
    case UpdateAvailability::DeveloperTriggeredUpdateInProgress:
      return "An update has been triggered by the developer and is in progress.";
    case UpdateAvailability::Unknown: break;
  }
  return "Update availability is unknown.";
}

}  // namespace

void InAppUpdate::OnWake() {
  GetNode().KeepAcrossScenes();
  updateButton->onClick.Add(this, &InAppUpdate::OnUpdateClicked);
  laterButton->onClick.Add(this, &InAppUpdate::OnLaterClicked);
}

void InAppUpdate::OnStart() {
  content->SetActive(false);
  updateStatus->SetText("It's take a few seconds...");
}

Routine InAppUpdate::CheckForUpdate(std::function<void(bool)> isAvaiable) {
  updateButton->SetInteractable(false);
  if (!platform::Get().Phone().IsAndroid()) {
    Log::Warning("{}NOT SUPPORT PLATFORM", TAG);
    co_return isAvaiable(false);
  }
  FirebaseManager::LogEvent("iau_check");
  co_await EndOfFrame();

  Log::Info("{}GetAppUpdateInfo", TAG);
  updateStatus->SetText("Getting Update Info...");
  const auto request = platform::Get().StoreUpdate().RequestInfo();
  while (!request->isDone) co_await NextFrame();

  if (request->error != UpdateError::NoError) {
    updateStatus->SetText("ERROR CODE: " + ToText(request->error));
    Log::Error("{}GetAppUpdateInfo ERROR: {}", TAG, request->error);
    co_return isAvaiable(false);
  }
  const auto& info = request->info;
  if (!info) {
    updateStatus->SetText("ERROR: UpdateInfoResull NULL");
    Log::Error("{}ERROR: UpdateInfoResull NULL", TAG);
    co_return isAvaiable(false);
  }
  Log::Info("{}GetAppUpdateInfo SUCCESS", TAG);
  appUpdateInfo_ = info;
  co_await Announce(*info);
  isAvaiable(info->availability == UpdateAvailability::UpdateAvailable);
}

Routine InAppUpdate::Announce(platform::UpdateInfo info) {
  updateStatus->SetText(
      fmt::format("Status: {} Version Code: {}", info.availability, info.availableVersionCode));
  Log::Info("{}Status: {} AppUpdateStatus: {} VersionCode: {}", TAG, info.availability, info.status,
            info.availableVersionCode);
  co_await Seconds(kReadingTime);

  FirebaseManager::LogEvent("iau_check_" + ToText(info.availability));
  updateStatus->SetText(Describe(info));
  if (info.availability == UpdateAvailability::UpdateAvailable) updateButton->SetInteractable(true);
  co_await Seconds(kReadingTime);
}

Routine InAppUpdate::DOShow(ErrorCallback onUpdateError, bool forceUpdate) {
  FirebaseManager::LogEvent("iau_show");
  onUpdateError_ = std::move(onUpdateError);
  laterButton->GetNode().SetActive(!forceUpdate);
  content->SetActive(true);
  while (content->IsActiveSelf()) co_await NextFrame();
}

void InAppUpdate::OnUpdateClicked() {
  FirebaseManager::LogEvent("iau_click_update");
  updateStatus->SetText("Getting Update info...");
  SetButtonsEnabled(false);
  StopAllRoutines();
  StartRoutine(CheckForUpdate([this](bool isAvailable) {
    if (!isAvailable) return Close("not_available");
    SetButtonsEnabled(false);  // The check has just enabled the update button.
    StartRoutine(UpdateApp([this](const std::string& reason) { OnUpdateEnded(reason); }));
  }));
}

void InAppUpdate::OnLaterClicked() {
  FirebaseManager::LogEvent("iau_click_later");
  SetButtonsEnabled(false);
  Close("later");
}

void InAppUpdate::OnUpdateEnded(const std::string& reason) {
  if (reason.empty()) return Close(reason);
  if (onUpdateError_) onUpdateError_(reason);
  SetButtonsEnabled(true);
}

void InAppUpdate::Close(const std::string& reason) {
  if (onUpdateError_) onUpdateError_(reason);
  content->SetActive(false);
}

void InAppUpdate::SetButtonsEnabled(bool enabled) {
  updateButton->SetInteractable(enabled);
  laterButton->SetInteractable(enabled);
}

Routine InAppUpdate::UpdateApp(ErrorCallback onUpdateError) {
  co_await EndOfFrame();
  std::string reason;
  if (appUpdateInfo_) {
    UpdateError error = UpdateError::NoError;
    co_await Download(error);
    if (error == UpdateError::NoError) co_await Install(error);
    if (error != UpdateError::NoError) reason = ToText(error);
    co_await Seconds(kReadingTime);
  } else {
    reason = "appUpdateManager or appUpdateInfo is NULL";
    Log::Error("{}{}", TAG, reason);
  }
  if (onUpdateError) onUpdateError(reason);
}

Routine InAppUpdate::Download(UpdateError& error) {
  FirebaseManager::LogEvent("iau_update_start");
  updateStatus->SetText("Start update...");
  Log::Info("{}StartUpdate", TAG);
  KS_ASSERT(appUpdateInfo_.has_value());  // Offered only once the info has come.
  const auto request = platform::Get().StoreUpdate().StartImmediateUpdate(*appUpdateInfo_, true);
  co_await NextFrame();
  while (!request->isDone) {
    const std::string progress = FormatNumber(request->downloadProgress, "#0.0");
    updateStatus->SetText(fmt::format("Update {} Download Process {}", request->status, progress));
    Log::Info("{}StartUpdate: {} {}", TAG, request->status, progress);
    co_await Seconds(kProgressInterval);
  }

  error = request->error;
  if (error == UpdateError::NoError) co_return;
  FirebaseManager::LogEvent("iau_update_request_" + ToText(error));
  updateStatus->SetText("UPDATE REQUEST ERROR CODE: " + ToText(error));
  Log::Error("{}UPDATE REQUEST ERROR CODE: {}", TAG, error);
}

Routine InAppUpdate::Install(UpdateError& error) {
  updateStatus->SetText("Get update result...");
  Log::Info("{}GetUpdateResult", TAG);
  const auto operation = platform::Get().StoreUpdate().CompleteUpdate();
  while (!operation->isDone) co_await NextFrame();

  error = operation->error;
  if (error == UpdateError::NoError) {
    FirebaseManager::LogEvent("iau_update_success");
    updateStatus->SetText("Update Success!");
    Log::Info("{}SUCCESS", TAG);
  } else {
    FirebaseManager::LogEvent("iau_update_" + ToText(error));
    updateStatus->SetText("ERROR CODE: " + ToText(error));
    Log::Error("{}ERROR: {}", TAG, error);
  }
}

}  // namespace ks::services
