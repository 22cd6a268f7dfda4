#pragma once

#include <string>

namespace ks::bike {

class ArcadeBikeControlConnecter;

/// One bike's health, in a file named after it, so that damage lasts until it is repaired.
struct ArcadeBikeHPSaver {
  std::string id;
  float hp = 0.f;
  bool frontWheelBroken = false;
  bool rearWheelBroken = false;

  void Save(const ArcadeBikeControlConnecter& connecter);
  /// Without a readable file the bike gets full health.
  void Load(ArcadeBikeControlConnecter& connecter);
  void Delete() const;
};

}  // namespace ks::bike
