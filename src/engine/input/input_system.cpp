/*
 * Events gather in posted_ until the Input phase, which first drops the last frame's presses and
 * releases, then applies each event in turn to the keys and pointers that are kept here. Actions
 * are polled after each change of a key and once more at the end, so a press and a release in one
 * batch each get a poll. The tilt from the keyboard is stepped last, from the keys as they then
 * stand.
 */
#include "engine/input/input_system.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/scalar.h"
#include "engine/core/time.h"

namespace ks::inline engine {

namespace {

constexpr float kKeyTilt = 0.7f;     // g
constexpr float kKeyTiltRate = 4.f;  // g a second

}  // namespace

bool InputSystem::CaselessOrder::operator()(std::string_view a, std::string_view b) const {
  return std::ranges::lexicographical_compare(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

bool InputSystem::IsKeyDown(std::string_view key) const {
  const auto found = keys_.find(key);
  return found != keys_.end() && found->second.held;
}

InputSystem::Key InputSystem::VisibleKey(std::string_view key) const {
  const auto found = keys_.find(key);
  return found != keys_.end() && GameSeesKeys() ? found->second : Key{};
}

void InputSystem::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  for (auto& [name, key] : keys_) key.pressed = key.released = false;

  // Anything added to posted_ while these are applied lands in the other buffer and waits for the
  // next Input phase.
  applying_.swap(posted_);
  for (const InputEvent& event : applying_) {
    Guarded("input", [&] { std::visit([this](const auto& kind) { Apply(kind); }, event); });
  }
  applying_.clear();
  Settle();

  // Both sides held cancel out to 0. From rest to the full 0.7 takes 0.7 / 4 = 0.175 seconds.
  const int lean = Input::IsAnyKeyHeld(tiltRight_) - Input::IsAnyKeyHeld(tiltLeft_);
  keyTilt_ = MoveTowards(keyTilt_, kKeyTilt * static_cast<float>(lean), kKeyTiltRate * Time::PlatformDelta());
}

void InputSystem::OnApplicationPause(bool paused) {
  if (paused) posted_.emplace_back(FocusEvent{false});
}

void InputSystem::Apply(const KeyEvent& event) {
  Key& key = keys_[event.key];
  if (key.held != event.down) {
    key.held = event.down;
    if (GameSeesKeys()) (event.down ? key.pressed : key.released) = true;
    Settle();
  }
  if (event.down) onKeyDown(event.key);
}

void InputSystem::Apply(const PointerEvent& event) {
  const auto known = std::ranges::find(pointers_, event.id, &Input::Pointer::id);
  if (known == pointers_.end()) {
    // A loss of focus forgets the pointers, so a finger that stays down is ignored until its next
    // Down.
    if (event.kind != PointerEvent::Kind::Down) return;
    pointers_.push_back({event.id, event.position});
  } else if (event.kind == PointerEvent::Kind::Up) {
    pointers_.erase(known);
  } else {
    known->position = event.position;
  }
  onPointer(event);
}

void InputSystem::Apply(const FocusEvent& event) {
  if (event.focused) return;
  pointers_.clear();
  // Only a key that was held becomes released here; one let go earlier in the frame keeps its
  // mark.
  for (auto& [name, key] : keys_) key.released |= std::exchange(key.held, false);
  onFocusLost();
}

void InputSystem::Settle() {
  std::erase_if(actions, [](const auto& kept) { return kept.expired(); });
  // By index: a callback may parse more actions.
  for (size_t i = 0; i < actions.size(); ++i) {
    if (const auto kept = actions[i].lock()) kept->Poll();
  }
  onSettled();
}

}  // namespace ks::inline engine
