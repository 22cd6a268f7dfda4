/*
 * Follows each finger from press to lift and sends its events to nodes of the widget tree. `Route`
 * takes in real fingers, while `Refresh` presses, moves and lifts the fingers of held keys and
 * hovers again for all, since widgets may have moved. Both kinds go through `Press`, `Hover` and
 * `Lift`, so handlers get the same order of events from either.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace ks::inline engine {

namespace {

constexpr int kKeyFingerId = -1;

template <class Handler>
Handler* AsRunning(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsRunning<Handler>(*component)) return node;
    }
  }
  return {};
}

/// A handler may add components or destroy the node, so nothing is held across a call.
template <class Handler>
void Send(Ref<Node> node, void (Handler::*event)(const PointerData&), const PointerData& data) {
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    if (Handler* handler = AsRunning<Handler>(*node->Components()[i])) {
      Guarded("pointer event", [&] { (handler->*event)(data); });
    }
  }
}

bool IsHeld(const Ref<KeyFinger>& key) {
  return key && key->IsActiveAndEnabled() && Input::IsAnyKeyHeld(key->keys);
}

}  // namespace

void PointerRouter::Route(const PointerEvent& event) {
  // Key fingers all carry the same id, so they are left out of the search. A move or lift with an
  // unknown id is ignored.
  const auto known = std::ranges::find_if(
      fingers_, [&](const Finger& finger) { return !finger.isKey && finger.data.id == event.id; });
  if (known != fingers_.end()) {
    Move(*known, event.position);
    if (event.kind == PointerEvent::Kind::Up) Lift(known - fingers_.begin(), true);
  } else if (event.kind == PointerEvent::Kind::Down) {
    onTouched(tree_.NodeAt(event.position));
    Press({.data = {.id = event.id, .position = event.position}});
  }
}

void PointerRouter::Refresh() {
  // Backwards, because `Lift` erases from the list.
  for (size_t i = fingers_.size(); i-- > 0;) {
    Finger& finger = fingers_[i];
    if (finger.isKey && !IsHeld(finger.key)) {
      // A key let go may click, but one cut off by blocked input or a vanished control only gets
      // its release.
      Lift(i, finger.key && !Input::IsBlocked());
      continue;
    }
    if (finger.isKey) finger.data.position = finger.key->GetRect().ScreenRect().Center();
    Hover(finger, HitBy(finger));
  }
  PressHeldKeys();
}

void PointerRouter::LiftAll() {
  while (!fingers_.empty()) Lift(fingers_.size() - 1, false);
}

void PointerRouter::PressHeldKeys() {
  for (size_t i = 0; i < keyFingers.size(); ++i) {
    const Ref<KeyFinger> key = keyFingers[i];
    // One finger for each key, however many frames it is held.
    if (!IsHeld(key) || std::ranges::find(fingers_, key, &Finger::key) != fingers_.end()) continue;
    Press({.data = {.id = kKeyFingerId, .position = key->GetRect().ScreenRect().Center()},
           .key = key,
           .isKey = true});
  }
}

Ref<Node> PointerRouter::HitBy(const Finger& finger) {
  const Ref<Node> hit = tree_.NodeAt(finger.data.position);
  // A key must not press whatever a popup has put over its control.
  if (finger.isKey && hit && !(finger.key && hit->IsUnder(finger.key->GetNode()))) return {};
  return hit;
}

void PointerRouter::Press(Finger pressing) {
  Finger& finger = fingers_.emplace_back(std::move(pressing));
  finger.data.pressPosition = finger.data.position;
  const Ref<Node> hit = HitBy(finger);
  // Hovering first means that a node hears of the finger's arrival before its press.
  Hover(finger, hit);
  finger.pressed = NearestWith<IPressHandler>(hit);
  finger.dragged = NearestWith<IDragHandler>(hit);
  Send(finger.pressed, &IPressHandler::OnPointerDown, finger.data);
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
  if (position == finger.data.position) return;
  finger.data.delta = position - std::exchange(finger.data.position, position);
  Hover(finger, HitBy(finger));
  if (!finger.dragged) return;

  if (!finger.dragging) {
    // A share of the screen's shorter side: 0.02 of 1080 pixels would be 21.6. The move that
    // crosses it sends both the begin and the first drag.
    const float threshold =
        EventSystem::DragThreshold() * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    if (Distance(position, finger.data.pressPosition) < threshold) return;
    finger.dragging = true;
    // Another node's press ends here, and clearing it prevents a second release in `Lift`. A node
    // that handles both keeps its press until the finger lifts, but gets no click.
    if (finger.pressed != finger.dragged) {
      Send(std::exchange(finger.pressed, {}), &IPressHandler::OnPointerUp, finger.data);
    }
    Send(finger.dragged, &IDragHandler::OnBeginDrag, finger.data);
  }
  Send(finger.dragged, &IDragHandler::OnDrag, finger.data);
}

void PointerRouter::Lift(size_t index, bool mayClick) {
  // Out of the list before any event goes out, so a handler that calls back into the router does
  // not find this finger.
  Finger finger = std::move(fingers_[index]);
  fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(index));
  // Decided before the release is sent, since its handler may change what lies under the finger.
  const bool clicks =
      mayClick && !finger.dragging && NearestWith<IPressHandler>(HitBy(finger)) == finger.pressed;
  Send(finger.pressed, &IPressHandler::OnPointerUp, finger.data);
  if (clicks) Send(finger.pressed, &IPressHandler::OnPointerClick, finger.data);
  if (finger.dragging) Send(finger.dragged, &IDragHandler::OnEndDrag, finger.data);
  Hover(finger, {});
}

void PointerRouter::Hover(Finger& finger, Ref<Node> hit) {
  // With no hit, the list decides: nodes still in it are owed an exit.
  if (hit ? hit == finger.hit : finger.over.empty()) return;
  finger.hit = hit;
  const std::vector<Ref<Node>> before = std::exchange(finger.over, {});
  for (Ref<Node> node = hit; node; node = node->Parent()) finger.over.push_back(node);

  // Nodes in both lists hear nothing. Sliding from one button to another in the same panel exits
  // the first and enters the second, and the panel stays entered. Nodes that another finger is
  // over are skipped too.
  const auto tell = [&](const auto& nodes, const auto& except, auto event) {
    for (const Ref<Node>& node : nodes) {
      if (std::ranges::count(except, node) == 0 && !IsUnderAnother(finger, node))
        Send(node, event, finger.data);
    }
  };
  tell(before, finger.over, &IHoverHandler::OnPointerExit);
  tell(finger.over, before, &IHoverHandler::OnPointerEnter);
}

bool PointerRouter::IsUnderAnother(const Finger& finger, const Ref<Node>& node) const {
  return std::ranges::any_of(fingers_, [&](const Finger& other) {
    // Compared by address. In `Lift` the finger is already a copy outside the list, so it cannot
    // count itself.
    return &other != &finger && std::ranges::count(other.over, node) > 0;
  });
}

}  // namespace ks::inline engine
