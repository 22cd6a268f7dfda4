/*
 * Builds maps of actions from JSON and performs an action when its value changes to something
 * other than zero. FromJson registers the set with the InputSystem, and Poll passes from the set
 * through its maps to each action, which compares its keys with the value it saw last. That value
 * is tracked even while the game may not see keys; only performing and Value are held back.
 */
#include "engine/input/input_actions.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace ks::inline engine {

namespace {

constexpr std::string_view kHoldAndDrag = "HoldAndDrag";

/// Ignores blocking, so that a key held through an ad does not count as pressed afresh after it.
float RawValue(const std::vector<InputAction::Binding>& bindings) {
  const InputSystem& input = UseSystem<InputSystem>();
  float furthest = 0.f;
  for (const InputAction::Binding& binding : bindings) {
    const bool positive = input.IsKeyDown(binding.positive);
    const bool negative = input.IsKeyDown(binding.negative);
    float value = 0.f;
    // With both keys of a pair down, the value is 1 if `positiveWins` is set and otherwise stays
    // 0.
    if (positive && (!negative || binding.positiveWins)) value = 1.f;
    if (negative && !positive) value = binding.min;
    // The comparison is strict, so the earlier binding wins a tie: 1 followed by -1 gives 1.
    if (std::abs(value) > std::abs(furthest)) furthest = value;
  }
  return furthest;
}

InputAction::Binding ReadBinding(const Json& json) {
  if (json.GetKind() == Json::Kind::Text) return {.positive = json.AsText()};
  json.AllowOnly({"positive", "negative", "min", "positiveWins"});
  return {json.Get("positive", ""), json.Get("negative", ""), json.Get("min", -1.f),
          json.Get("positiveWins", false)};
}

void ReadAction(const Json& json, InputAction& action) {
  json.AllowOnly({"type", "bindings"});
  const std::string& type = json["type"].AsText();
  if (type != "Button" && type != "Value") json["type"].Fail("expected \"Button\" or \"Value\"");
  action.name = json.Key();
  action.checksInitialState = type == "Value";
  for (const Json& item : json["bindings"].Items()) {
    InputAction::Binding binding = ReadBinding(item);
    if (binding.positive == kHoldAndDrag) {
      // This binding is not stored as a key, so an action that has no other keeps a raw value of 0
      // and is never performed; its place is read through PointerValue.
      action.followsHeldPointer = true;
    } else {
      action.bindings.push_back(std::move(binding));
    }
  }
}

template <class T>
T& Named(std::deque<T>& items, std::string_view name) {
  // Names must match exactly, letter case included, and the first of any duplicates is taken.
  const auto found = std::ranges::find(items, name, &T::name);
  if (found == items.end()) throw AssetError(fmt::format("the input file has no action or map \"{}\"", name));
  return *found;
}

}  // namespace

void InputAction::SetEnabled(bool enabled) {
  // Enabling an enabled action changes nothing. Starting from 0 makes a key that is already held
  // look like a change at the next Poll, while starting from the present value means that the key
  // performs nothing until the value changes.
  if (std::exchange(enabled_, enabled) != enabled) lastValue_ = checksInitialState ? 0.f : RawValue(bindings);
}

float InputAction::Value() const {
  return enabled_ && UseSystem<InputSystem>().GameSeesKeys() ? RawValue(bindings) : 0.f;
}

Vec2 InputAction::PointerValue() const {
  const std::span<const Input::Pointer> held = Input::Pointers();
  // The oldest finger counts. Zero also stands for no finger, so it cannot be told from the
  // screen's lower left corner.
  return enabled_ && followsHeldPointer && !held.empty() ? held.front().position : Vec2();
}

void InputAction::Poll() {
  if (!enabled_) return;
  const float value = RawValue(bindings);
  // The new value is stored before Value is asked, so a press made while keys are hidden is used
  // up and does not fire later. A release to 0 performs nothing, but a swing from 1 straight to -1
  // performs again.
  if (std::exchange(lastValue_, value) != value && Value() != 0.f) Guarded(name, performed_);
}

InputAction& InputActionMap::operator[](std::string_view action) { return Named(actions, action); }

void InputActionMap::SetEnabled(bool enabled) {
  for (InputAction& action : actions) action.SetEnabled(enabled);
}

std::shared_ptr<InputActions> InputActions::FromJson(const Json& json) {
  auto parsed = std::make_shared<InputActions>();
  for (const Json& mapJson : json.Members()) {
    // Adding to the end of a deque leaves references to its elements valid, so this one, and those
    // handed out by name, do not move.
    InputActionMap& map = parsed->maps_.emplace_back();
    map.name = mapJson.Key();
    for (const Json& actionJson : mapJson.Members()) ReadAction(actionJson, map.actions.emplace_back());
  }
  // Registration comes after all parsing, so a file that throws leaves nothing behind in the
  // system.
  UseSystem<InputSystem>().actions.push_back(parsed);
  return parsed;
}

InputActionMap& InputActions::operator[](std::string_view map) { return Named(maps_, map); }

void InputActions::SetEnabled(bool enabled) {
  for (InputActionMap& map : maps_) map.SetEnabled(enabled);
}

void InputActions::Poll() {
  for (InputActionMap& map : maps_) {
    for (InputAction& action : map.actions) action.Poll();
  }
}

}  // namespace ks::inline engine
