/*
 * Passes routines through one mailbox shared by all threads. Enqueue puts them in under the lock,
 * after checking that a dispatcher exists, and the dispatcher's OnUpdate takes them out and starts
 * them. OnWake and OnDestroy keep `hasDispatcher` in step with the dispatcher's life.
 */
#include "foundation/framework/main_thread_dispatcher.h"

#include <deque>
#include <mutex>
#include <thread>

#include "foundation/framework/singleton.h"

namespace ks::foundation {
namespace {

/// Not a Global, since those may only be reached from the main thread. The dispatcher empties it when it
/// goes.
struct Mailbox {
  std::recursive_mutex lock;  ///< Held while work runs, and that work may enqueue more.
  std::deque<Routine> queue;
  bool hasDispatcher = false;
};

Mailbox mailbox;
const std::thread::id kMainThread = std::this_thread::get_id();
Global<Ref<MainThreadDispatcher>> instance;

void MakeSureOfDispatcher() {
  // Other threads may not instantiate, so for them a missing dispatcher leads straight to the
  // throw. The new instance's OnWake sets the flag, taking the lock that Enqueue already holds on
  // this thread.
  if (!mailbox.hasDispatcher && std::this_thread::get_id() == kMainThread) {
    if (const TemplateRef source = Resources::Load<Template>(MainThreadDispatcher::kTemplate))
      Instantiate(source);
  }
  if (!mailbox.hasDispatcher) {
    throw std::runtime_error(
        "MainThreadDispatcher could not find the MainThreadDispatcher object. "
        "Please add the template MainThreadDispatcher to the scene.");
  }
}

Routine RunOnce(Callback action) {
  action();
  co_await NextFrame();
}

}  // namespace

void MainThreadDispatcher::Enqueue(Callback action) {
  // An empty action becomes an empty routine, which the other overload drops, though only after
  // its check for a dispatcher.
  Enqueue(action ? RunOnce(std::move(action)) : Routine());
}

void MainThreadDispatcher::Enqueue(Routine routine) {
  const std::scoped_lock guard(mailbox.lock);
  MakeSureOfDispatcher();
  if (routine) mailbox.queue.push_back(std::move(routine));
}

void MainThreadDispatcher::OnWake() {
  const std::scoped_lock guard(mailbox.lock);
  if (KeepFirst(instance, *this)) mailbox.hasDispatcher = true;
}

void MainThreadDispatcher::OnUpdate() {
  const std::scoped_lock guard(mailbox.lock);
  while (!mailbox.queue.empty()) {
    // Taken off the queue before it starts, because the work may itself add to the queue.
    Routine oldest = std::move(mailbox.queue.front());
    mailbox.queue.pop_front();
    StartRoutine(std::move(oldest));
  }
}

void MainThreadDispatcher::OnDestroy() {
  // Only the dispatcher held in `instance` may empty the mailbox; a duplicate that goes away must
  // leave it alone.
  if ((*instance).GetLifetime() != GetLifetime()) return;
  const std::scoped_lock guard(mailbox.lock);
  mailbox.hasDispatcher = false;
  mailbox.queue.clear();
}

}  // namespace ks::foundation
