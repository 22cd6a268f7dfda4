#include "platform/local/pump.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace ks::platform {

void Pump::After(AnyObject owner, float seconds, Callback answer) {
  UseSystem<Pump>().waiting_.emplace(Time::PlatformElapsed() + static_cast<double>(seconds),
                                     Answer{owner.lifetime, std::move(answer)});
}

void Pump::OnPhase(Phase phase) {
  if (phase != Phase::Platform) return;

  // Taken out first, so that whatever an answer asks for waits for the next frame.
  std::vector<Answer> due;
  while (!waiting_.empty() && waiting_.begin()->first <= Time::PlatformElapsed())
    due.push_back(std::move(waiting_.extract(waiting_.begin()).mapped()));

  for (const Answer& answer : due) {
    if (answer.call && !answer.owner.HasEnded()) Guarded("platform answer", answer.call);
  }
}

}  // namespace ks::platform
