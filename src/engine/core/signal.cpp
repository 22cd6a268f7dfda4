/*
 * Keeps subscriptions in a shared list that is replaced, not edited, by each addition or removal.
 * A raise under way holds the old list, so handlers may subscribe or unsubscribe meanwhile.
 * Rebuild makes each replacement and sweeps out handlers of destroyed owners as it goes.
 */
#include "engine/core/signal.h"

#include <algorithm>

namespace ks::inline engine {
namespace {

/// Replaces the list by one without the handlers that are unwanted or whose owner is gone.
template <class Handler, class Unwanted>
std::vector<Handler>& Rebuild(std::shared_ptr<const std::vector<Handler>>& list, Unwanted unwanted) {
  const auto kept = std::make_shared<std::vector<Handler>>();
  if (list) {
    // One extra place for the handler that Append adds.
    kept->reserve(list->size() + 1);
    std::ranges::copy_if(*list, std::back_inserter(*kept), [&](const Handler& handler) {
      return !handler.owner.HasEnded() && !unwanted(handler);
    });
  }
  // The caller may still write through the returned reference, as no raise has taken this list
  // yet.
  list = kept;
  return *kept;
}

}  // namespace

Connection SignalBase::Append(Handler handler) {
  // Counting starts at 1 because 0 is `None`. All signals share the count, so a connection matches
  // nothing in another signal.
  static uint64_t connections = 0;
  handler.connection = Connection{++connections};
  return Rebuild(handlers_, [](const Handler&) { return false; }).emplace_back(std::move(handler)).connection;
}

void SignalBase::Remove(Connection connection) {
  if (handlers_)
    Rebuild(handlers_, [connection](const Handler& handler) { return handler.connection == connection; });
}

void SignalBase::RemoveAll(AnyObject owner) {
  // An empty lifetime also marks handlers without an owner, and would remove them all.
  if (!handlers_ || owner.lifetime == Lifetime()) return;
  Rebuild(handlers_, [&owner](const Handler& handler) { return handler.owner == owner.lifetime; });
}

void SignalBase::RemoveLast(const Lifetime& owner, const FunctionKey& key) {
  if (!handlers_) return;
  const auto found = std::find_if(handlers_->rbegin(), handlers_->rend(), [&](const Handler& handler) {
    return handler.owner == owner && handler.key == key;
  });
  // Removes by connection, since older copies have the same owner and key.
  if (found != handlers_->rend()) Remove(found->connection);
}

bool SignalBase::Has(const Lifetime& owner, const FunctionKey& key) const {
  return handlers_ && std::ranges::any_of(*handlers_, [&](const Handler& handler) {
           return handler.owner == owner && handler.key == key;
         });
}

int SignalBase::Count() const {
  if (!handlers_) return 0;
  return static_cast<int>(
      std::ranges::count_if(*handlers_, [](const Handler& handler) { return !handler.owner.HasEnded(); }));
}

}  // namespace ks::inline engine
