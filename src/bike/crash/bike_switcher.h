#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

/// For a scene in which to try bikes out. The game's own scenes use neither, and every button is optional.
namespace ks::bike {

class BikeController;

/// Keeps one of several bikes active, with its camera.
class BikeSwitcher : public Component {
 public:
  std::vector<Ref<BikeController>> bikes;
  Ref<Button> nextBikeButton, previousBikeButton;
  int currentBikeIndex = 0;

  void EnableBike(int index);
  void DisableBike(int index);
  void SwitchToNextBike() { SwitchBy(1); }
  void SwitchToPreviousBike() { SwitchBy(-1); }
  Ref<BikeController> GetCurrentBike() const { return BikeAt(currentBikeIndex); }
  static std::string RemovePrefix(std::string_view name, std::string_view prefix);

 private:
  void OnWake() override;

  Ref<BikeController> BikeAt(int index) const;
  void SwitchBy(int step);
};

/// Puts the switcher's rider back on the bike, or the bike back at its origin too.
class ResetBike : public Component {
 public:
  Ref<BikeSwitcher> bikeSwitcher;
  Ref<Button> UnRagdollBikeButton, resetBikeButton;

  void UnRagdollBike();
  void ResetCurrentBike();

 private:
  void OnStart() override;

  /// None unless it has an activator.
  Ref<BikeController> CurrentBike() const;
};

}  // namespace ks::bike
