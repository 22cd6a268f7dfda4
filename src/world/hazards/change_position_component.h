#pragma once

#include <map>
#include <vector>

#include "engine/engine.h"

namespace ks::world {

/// Stands somewhere else each time that its level is loaded, within one launch.
class ChangePositionComponent : public Component {
 public:
  enum class ChangeType { Sequence, Random };
  /// In the world.
  struct Location {
    Vec3 position = kZero;
    Rotation rotation = kIdentity;
  };

  std::vector<Location> localtions;
  int startIndex = 0;
  std::string indexKey;  ///< Objects with one key share their turn.
  ChangeType change = ChangeType::Sequence;

  int GetIndex(int firstIndex) const;
  int GetRandomIndex() const { return Random().Range(0, Count()); }
  int GetSequence(int index) const { return index + 1 < Count() ? index + 1 : 0; }
  bool IsValidLocation() const { return !localtions.empty(); }
  void DoSetPosition(int index);

 private:
  void OnStart() override { DoSetPosition(GetIndex(startIndex)); }
  int Count() const { return static_cast<int>(localtions.size()); }

  static inline Global<std::map<std::string, int>> savedindexs_;
};

}  // namespace ks::world
