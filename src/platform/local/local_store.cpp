/*
 * Simulates a store's update and review flows, with every answer delayed through Pump. The update
 * calls return a shared object at once and fill it in later, so callers watch its isDone.
 * LocalStoreUpdate carries status_ from one call to the next: a download has to end as Downloaded
 * before CompleteUpdate can install it. The review flow hands out a numbered ticket first and
 * checks it at launch.
 */
#include "platform/local/local_store.h"

#include "platform/local/pump.h"

namespace ks::platform {
namespace {

using Failure = UpdateSettings::Failure;

constexpr int kDownloadPieces = 10;

}  // namespace

std::shared_ptr<const UpdateInfoRequest> LocalStoreUpdate::RequestInfo() {
  const auto request = std::make_shared<UpdateInfoRequest>();
  Pump::After(this, settings_.update.delay, [this, request] {
    const UpdateSettings& update = settings_.update;
    request->isDone = true;
    // Comes before the network check, so this failure wins even when offline. With NoInfo the
    // request ends with neither an error nor any info filled in.
    if (update.failure == Failure::CheckFails) {
      request->error = UpdateError::StoreNotFound;
    } else if (settings_.network == Reachability::None) {
      request->error = UpdateError::NoNetwork;
    } else if (update.failure != Failure::NoInfo) {
      // After a completed install the configured availability no longer counts, so the same update
      // is not offered twice.
      const bool upToDate = status_ == UpdateStatus::Installed;
      request->info = {upToDate ? UpdateAvailability::UpdateNotAvailable : update.availability, status_,
                       update.versionCode};
    }
  });
  return request;
}

std::shared_ptr<const UpdateRequest> LocalStoreUpdate::StartImmediateUpdate(const UpdateInfo& info, bool) {
  const auto request = std::make_shared<UpdateRequest>();
  Pump::After(this, settings_.update.delay, [this, request, info] {
    // Decided by the info that the caller passes in, not by the current settings. A refusal leaves
    // status_ untouched and marks just this request as failed.
    if (info.availability == UpdateAvailability::UpdateAvailable) return Download(request, 0);
    request->isDone = true;
    request->error = UpdateError::UpdateUnavailable;
    request->status = UpdateStatus::Failed;
  });
  return request;
}

// Runs once for each piece from 0 to 10 and queues the next run itself. With a downloadTime of 2
// seconds the pieces come about 0.2 seconds apart, each adding 0.1 to the progress. A break is
// first noticed at piece 5, so the progress stops at 0.5.
void LocalStoreUpdate::Download(std::shared_ptr<UpdateRequest> request, int piecesDone) {
  request->downloadProgress = static_cast<float>(piecesDone) / kDownloadPieces;
  // A download that is going to break gets half way first.
  if (piecesDone >= kDownloadPieces / 2) request->error = DownloadError();

  if (request->error != UpdateError::NoError) {
    status_ = request->error == UpdateError::UserCanceled ? UpdateStatus::Canceled : UpdateStatus::Failed;
  } else {
    status_ = piecesDone == kDownloadPieces ? UpdateStatus::Downloaded : UpdateStatus::Downloading;
  }
  request->status = status_;
  request->isDone = status_ != UpdateStatus::Downloading;
  // Downloaded, Failed and Canceled all end the chain here. Queueing another piece would overwrite
  // the final status.
  if (request->isDone) return;
  Pump::After(this, settings_.update.downloadTime / kDownloadPieces,
              [this, request, piecesDone] { Download(request, piecesDone + 1); });
}

UpdateError LocalStoreUpdate::DownloadError() const {
  // Being offline takes precedence over a configured failure or cancellation.
  if (settings_.network == Reachability::None) return UpdateError::NoNetwork;
  if (settings_.update.failure == Failure::DownloadFails) return UpdateError::DownloadFailed;
  if (settings_.update.failure == Failure::Canceled) return UpdateError::UserCanceled;
  return UpdateError::NoError;
}

std::shared_ptr<const UpdateOperation> LocalStoreUpdate::CompleteUpdate() {
  const auto operation = std::make_shared<UpdateOperation>();
  Pump::After(this, settings_.update.delay, [this, operation] {
    // Judged when the answer falls due, not when the call is made. From any status other than
    // Downloaded the result is Failed.
    const bool installs =
        status_ == UpdateStatus::Downloaded && settings_.update.failure != Failure::InstallFails;
    status_ = installs ? UpdateStatus::Installed : UpdateStatus::Failed;
    *operation = {true, installs ? UpdateError::NoError : UpdateError::InstallFailed};
  });
  return operation;
}

void LocalStoreReview::RequestFlow(std::function<void(ReviewError, ReviewFlow)> onDone) {
  Pump::After(this, settings_.review.delay, [this, onDone = std::move(onDone)] {
    if (settings_.review.failure == ReviewSettings::Failure::RequestFails ||
        settings_.network == Reachability::None) {
      onDone(ReviewError::ErrorRequestingFlow, {});
    } else {
      // Incremented before use, so the first ticket is 1 and passes the check for a positive
      // ticket in LaunchFlow.
      onDone(ReviewError::NoError, {++lastTicket_});
    }
  });
}

void LocalStoreReview::LaunchFlow(ReviewFlow flow, std::function<void(ReviewError)> onDone) {
  // Settled at the time of the call, unlike RequestFlow, which reads the settings after the delay.
  const bool launches = flow.ticket > 0 && settings_.review.failure != ReviewSettings::Failure::LaunchFails;
  Pump::After(this, settings_.review.delay, [launches, onDone = std::move(onDone)] {
    onDone(launches ? ReviewError::NoError : ReviewError::ErrorLaunchingFlow);
  });
}

}  // namespace ks::platform
