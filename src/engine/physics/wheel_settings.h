#pragma once

namespace ks::inline engine {

/// How a wheel is built. The defaults suit a car of about 1500 kg on four wheels.
struct WheelSettings {
  float radius = 0.33f;    ///< Metres.
  float travel = 0.12f;    ///< Metres the hub may move up, and down, from its rest.
  float spring = 35000.f;  ///< Newtons a metre, on top of the wheel's share of the body's weight.
  float damper = 4000.f;   ///< Newtons for each metre a second.
  float grip = 1.1f;       ///< The tyre's greatest force, as a share of its load.
};

}  // namespace ks::inline engine
