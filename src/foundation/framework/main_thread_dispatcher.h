#pragma once

#include "engine/engine.h"

namespace ks::foundation {

/// Hands work from any thread to the main thread, where it runs in the next update, oldest first. Work that
/// is enqueued by other work runs in the same frame.
class MainThreadDispatcher : public Component {
 public:
  static constexpr std::string_view kTemplate = "MainThreadDispatcher";

  /// An empty action or routine is ignored. Without a dispatcher, a call on the main thread makes one from
  /// its template; both throw when there is still none.
  static void Enqueue(Callback action);
  static void Enqueue(Routine routine);

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace ks::foundation
