#pragma once

#include "services/analytics/firebase_manager.h"

/// What the source files of FirebaseManager share.
namespace ks::services::firebase_support {

/// Lasts while `isWaiting` holds, but at most `timeOut` scaled seconds, which it counts in `elapsed`.
Routine WaitWhile(std::function<bool()> isWaiting, float timeOut, float& elapsed);

void LogTaskErrors(const platform::TaskResult& operation);

}  // namespace ks::services::firebase_support
