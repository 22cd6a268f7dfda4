/*
 * A static front for the one InputSystem, which holds all the state. Posted events queue up there,
 * and the game's queries read what it has made of them, with keys, pointers and tilt hidden while
 * a living owner blocks input.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace ks::inline engine {

namespace {

InputSystem& State() { return UseSystem<InputSystem>(); }

}  // namespace

void Input::Post(InputEvent event) { State().posted_.push_back(std::move(event)); }

bool Input::IsKeyHeld(std::string_view key) { return State().VisibleKey(key).held; }
bool Input::WasKeyPressed(std::string_view key) { return State().VisibleKey(key).pressed; }
bool Input::IsAnyKeyHeld(std::span<const std::string> keys) { return std::ranges::any_of(keys, IsKeyHeld); }

std::span<const Input::Pointer> Input::Pointers() {
  if (IsBlocked()) return {};
  // This is a view of the system's own list, not a copy, so it should not be kept past a change to
  // that list.
  return State().pointers_;
}

// Only the owner's lifetime is stored, so an owner that dies without calling Unblock stops
// blocking. Blocking twice adds two entries, and a single Unblock removes both.
void Input::Block(AnyObject owner) { State().blockers_.push_back(owner.lifetime); }

void Input::Unblock(AnyObject owner) {
  // Entries of dead owners are swept out here as well, whoever is unblocking.
  std::erase_if(State().blockers_,
                [&](const Lifetime& blocker) { return blocker == owner.lifetime || !blocker.IsAlive(); });
}

bool Input::IsBlocked() { return std::ranges::any_of(State().blockers_, &Lifetime::IsAlive); }

void Accelerometer::SetEnabled(bool enabled) { State().sensorEnabled_ = enabled; }
bool Accelerometer::IsEnabled() { return State().sensorEnabled_; }

Vec3 Accelerometer::Acceleration() {
  if (!IsEnabled() || Input::IsBlocked()) return kZero;
  // The keys' tilt adds to the sensor's reading along x and does not replace it.
  return State().sensor_ + kRight * State().keyTilt_;
}

void Accelerometer::SetTiltKeys(std::vector<std::string> left, std::vector<std::string> right) {
  State().tiltLeft_ = std::move(left);
  State().tiltRight_ = std::move(right);
}

}  // namespace ks::inline engine
