#pragma once

#include "engine/core/object.h"
#include "platform/local/settings.h"
#include "platform/store_review.h"
#include "platform/store_update.h"

namespace ks::platform {

/// Goes through the steps of an update, in their time, and installs nothing.
class LocalStoreUpdate final : public StoreUpdate, public Object {
 public:
  explicit LocalStoreUpdate(const LocalSettings& settings) : settings_(settings) {}

  std::shared_ptr<const UpdateInfoRequest> RequestInfo() override;
  std::shared_ptr<const UpdateRequest> StartImmediateUpdate(const UpdateInfo& info,
                                                            bool allowAssetPackDeletion) override;
  std::shared_ptr<const UpdateOperation> CompleteUpdate() override;

 private:
  void Download(std::shared_ptr<UpdateRequest> request, int piecesDone);
  UpdateError DownloadError() const;

  const LocalSettings& settings_;
  UpdateStatus status_ = UpdateStatus::Unknown;
};

/// Behaves as a store that chooses not to show its sheet.
class LocalStoreReview final : public StoreReview, public Object {
 public:
  explicit LocalStoreReview(const LocalSettings& settings) : settings_(settings) {}

  void RequestFlow(std::function<void(ReviewError, ReviewFlow)> onDone) override;
  void LaunchFlow(ReviewFlow flow, std::function<void(ReviewError)> onDone) override;

 private:
  const LocalSettings& settings_;
  int lastTicket_ = 0;
};

}  // namespace ks::platform
