#pragma once

#include <string_view>

#include "engine/engine.h"

namespace ks::world {

/// One signal head. Each of its nodes is optional.
class TrafficLight : public Component {
 public:
  Ref<Node> Green;
  Ref<Node> Yellow;
  Ref<Node> Red;
  Ref<Node> Pedestrians;
  /// A solid box across the incoming lane, tagged "Obstacle", on the stop boxes' layer.
  Ref<Node> StopCollider;

  /// "1" is red, "2" yellow, "3" green, and "4" the pedestrians' turn, which does not stop cars.
  void SetStatus(std::string_view status);
};

/// The cycle of a junction's lights. A status has one digit for each of its two roads, as in SetStatus.
class TrafficLightCycle : public Component {
 public:
  int Status() const { return status; }

 protected:
  virtual void Apply() = 0;

  int status = 0;

 private:
  void OnStart() override;
  void Tick();

  int countTime = 0;
  int step = 0;
};

/// A four-way junction with a signal head for each arm. A head may be missing.
class TrafficLights2 final : public TrafficLightCycle {
 public:
  Ref<TrafficLight> trafficLight_N;
  Ref<TrafficLight> trafficLight_S;
  Ref<TrafficLight> trafficLight_E;
  Ref<TrafficLight> trafficLight_W;

 private:
  void Apply() override;
};

/// A junction with one node for each picture that its lights can show.
class TrafficLights final : public TrafficLightCycle {
 public:
  struct TrafficLightState {
    Ref<Node> t31;
    Ref<Node> t13;
    Ref<Node> t21;
    Ref<Node> t12;
    Ref<Node> t11;     ///< All red.
    Ref<Node> stop31;  ///< Stops the road that has green in status 13, in every other status.
    Ref<Node> stop13;  ///< Stops the road that has green in status 31, in every other status.
  };
  TrafficLightState tState;

 private:
  void Apply() override;
};

}  // namespace ks::world
