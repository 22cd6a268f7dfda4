#pragma once

#include <memory>
#include <optional>

#include "engine/core/enum.h"

namespace ks::platform {

KS_ENUM(UpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress);

KS_ENUM(UpdateStatus, Unknown, Pending, Downloading, Downloaded, Installed, Failed, Canceled);

KS_ENUM(UpdateError, NoError, NoNetwork, StoreNotFound, UpdateUnavailable, DownloadFailed, UserCanceled,
        InstallFailed);

struct UpdateInfo {
  UpdateAvailability availability = UpdateAvailability::Unknown;
  UpdateStatus status = UpdateStatus::Unknown;
  int availableVersionCode = 0;
};

/// A request to the store. The store fills it in between frames; the caller polls it.
struct UpdateOperation {
  bool isDone = false;
  UpdateError error = UpdateError::NoError;
};

struct UpdateInfoRequest : UpdateOperation {
  std::optional<UpdateInfo> info;  ///< A store can succeed and still have nothing to say.
};

struct UpdateRequest : UpdateOperation {
  UpdateStatus status = UpdateStatus::Pending;
  float downloadProgress = 0.f;  ///< 0..1.
};

/// Updates the game from inside the game.
class StoreUpdate {
 public:
  virtual ~StoreUpdate() = default;

  virtual std::shared_ptr<const UpdateInfoRequest> RequestInfo() = 0;
  /// Downloads the update that `info` offers while the player waits.
  virtual std::shared_ptr<const UpdateRequest> StartImmediateUpdate(const UpdateInfo& info,
                                                                    bool allowAssetPackDeletion) = 0;
  /// Installs what was downloaded.
  virtual std::shared_ptr<const UpdateOperation> CompleteUpdate() = 0;
};

}  // namespace ks::platform
