/*
 * Forwards the game data's reports to whoever listens on two global signals, and drops a report,
 * with a warning, when nobody does.
 */
#include "data/analytics_seam.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace ks::data {
namespace {

bool IsHeard(const SignalBase& signal) {
  if (signal.IsEmpty()) Log::Warning("Firebase NULL");
  return !signal.IsEmpty();
}

}  // namespace

void AnalyticsSeam::SetUserProperty(std::string_view title, const std::string& text) {
  if (IsHeard(*onUserProperty)) Guarded("SetUserProperty", [&] { (*onUserProperty)(ToLower(title), text); });
}

void AnalyticsSeam::LogLevel(const LevelEvent& event) {
  if (IsHeard(*onLevelEvent)) (*onLevelEvent)(event);
}

}  // namespace ks::data
