#pragma once

#include "engine/scene/component.h"

namespace ks::world {

/// A car left at the kerb: part of the street's scenery, which the traffic never drives. A closed race course
/// puts away those that stand on it (see closed_course.h), and they come back where nobody sees them come.
class ParkedCar : public Component {
 public:
  /// Takes the car off the street at once, and calls off a return that is waiting.
  void PutAway();
  /// Brings the car back as soon as `watcher` cannot see its place, which is at once without one.
  void ComeBack(Ref<Node> watcher);
  /// Put away, and not yet back.
  bool IsAway() const { return away_; }

 private:
  bool IsSeenBy(const Ref<Node>& watcher) const;
  void Return();

  bool away_ = false;
};

}  // namespace ks::world
