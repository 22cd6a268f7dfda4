#include "services/store/in_app_review.h"

#include "engine/storage/preferences.h"
#include "platform/services.h"
#include "platform/store_review.h"

namespace ks::services {
namespace {

using platform::ReviewError;

constexpr std::string_view kRatedKey = "isRated";

void OnFlowRequested(ReviewError requestError, platform::ReviewFlow flow,
                     const InAppReview::ResultCallback& result) {
  if (requestError != ReviewError::NoError) {
    Log::Error("Review: Handle error when loading review prompt");
    if (result) result(false);
    return;
  }
  platform::Get().StoreReview().LaunchFlow(flow, [requestError, result](ReviewError launchError) {
    const bool succeeded = launchError == ReviewError::NoError;
    Log::Info("Review: {} True {}", ToText(succeeded), requestError);
    InAppReview::SetRated(true);
    if (result) result(succeeded);
  });
}

Routine DORequestReview(InAppReview::ResultCallback result) {
  co_await NextFrame();
  platform::Get().StoreReview().RequestFlow(
      [result](ReviewError error, platform::ReviewFlow flow) { OnFlowRequested(error, flow, result); });
}

}  // namespace

void InAppReview::Review(ResultCallback result) {
  if (!instance) Node::Create("InAppReview").Add<InAppReview>();
  if (!IsRated()) instance->StartRoutine(DORequestReview(std::move(result)));
}

bool InAppReview::IsRated() { return Preferences::GetInt(kRatedKey, 0) == 1; }

void InAppReview::SetRated(bool isRated) {
  Preferences::SetInt(kRatedKey, isRated ? 1 : 0);
  Preferences::Save();
}

}  // namespace ks::services
