/*
 * Steps a junction's lights through a fixed round of two-digit statuses, with one tick a second.
 * The base class counts the ticks of the current step and moves the status on, and `Apply` then
 * shows it, either on up to four signal heads or as pictures for the whole junction.
 */
#include "world/traffic/traffic_lights.h"

#include <array>

namespace ks::world {
namespace {

/// Seconds of green, of yellow, and of the pedestrians' turn.
constexpr std::array kStepLengths{16, 3, 7};

// The 13 at the end closes the round after 14, while a search for 13 stops at the first one and
// goes on to 12. The status must be in the list.
int StatusAfter(int status) {
  constexpr std::array kOrder{13, 12, 41, 31, 21, 14, 13};
  return *std::next(std::ranges::find(kOrder, status));
}

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void TrafficLight::SetStatus(std::string_view status) {
  Show(Red, status == "1");
  Show(Yellow, status == "2");
  Show(Green, status == "3");
  Show(Pedestrians, status == "4");
  Show(StopCollider, status == "1" || status == "2");
}

void TrafficLightCycle::OnStart() {
  countTime = 0;
  step = 0;
  // Both starts are greens, to match step 0: 13 lasts 16 ticks, 12 lasts 3, 41 lasts 7, and 31
  // then gets the 16 again.
  status = Random().Range(1, 8) < 4 ? 13 : 31;
  Apply();
  CallEvery("Tick", static_cast<float>(Random().Range(0, 4)), 1.f, [this] { Tick(); });
}

void TrafficLightCycle::Tick() {
  if (++countTime < kStepLengths[step]) return;
  countTime = 0;
  step = (step + 1) % static_cast<int>(kStepLengths.size());
  status = StatusAfter(status);
  Apply();
}

void TrafficLights2::Apply() {
  const std::string digits = std::to_string(status);
  for (const auto& [head, digit] :
       {std::pair(trafficLight_N, 0), {trafficLight_S, 0}, {trafficLight_E, 1}, {trafficLight_W, 1}}) {
    if (head) head->SetStatus(digits.substr(digit, 1));
  }
}

void TrafficLights::Apply() {
  Show(tState.t13, status == 13);
  Show(tState.t31, status == 31);
  Show(tState.t12, status == 12);
  Show(tState.t21, status == 21);
  Show(tState.t11, status == 11 || status == 14 || status == 41);
  Show(tState.stop13, status != 31);
  Show(tState.stop31, status != 13);
}

}  // namespace ks::world
