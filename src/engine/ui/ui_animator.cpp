/*
 * Plays clips of curves and timed calls on nodes. Play selects a clip and applies its start at
 * once; each update then advances the time, applies the tracks, raises due events and, at the end,
 * loops, goes on to the next clip or stops.
 */
#include "engine/ui/ui_animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace ks::inline engine {

namespace {

void Apply(Node& node, UiClip::Property property, float value) {
  using enum UiClip::Property;
  if (property == Alpha) {
    node.GetOrAdd<CanvasGroup>().alpha = value;
  } else if (property == Scale) {
    node.SetLocalScale({value, value, 1.f});
  } else if (property == Roll) {
    node.SetLocalEuler({0.f, 0.f, value});
  } else {
    UiRect& rect = node.GetOrAdd<UiRect>();
    Vec2 position = rect.AnchoredPosition();
    position[property == X ? 0 : 1] = value;
    rect.SetAnchoredPosition(position);
  }
}

}  // namespace

void UiAnimator::Play(std::string_view clip) {
  const auto found = clips.find(clip);
  if (found == clips.end()) return Log::Warning("{} has no animation \"{}\"", GetNode().Name(), clip);
  // Points into the map, so a clip must not be erased while it plays.
  playing_ = &found->second;
  time_ = 0.f;
  nextEvent_ = 0;
  ++playCount_;
  ApplyTracks();
}

void UiAnimator::SetBool(std::string_view name, bool value) {
  // A bool that was never set counts as false, so setting it to false plays nothing.
  if (GetBool(name) == value) return;
  const std::string key(name);
  bools_[key] = value;
  Play(value ? key : '!' + key);
}

bool UiAnimator::GetBool(std::string_view name) const {
  const auto found = bools_.find(name);
  return found != bools_.end() && found->second;
}

void UiAnimator::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

void UiAnimator::OnUpdate() {
  if (!playing_) return;
  time_ += realTime ? Time::RealDelta() : Time::Delta();
  ApplyTracks();
  if (!RaiseDueEvents() || time_ < playing_->length) return;

  if (playing_->loop) {
    // Keeps the overshoot so that the loop doesn't drift: at 1.02 of a 1 second clip it restarts
    // at 0.02.
    time_ -= playing_->length;
    nextEvent_ = 0;
  } else if (const std::string& next = std::exchange(playing_, nullptr)->next; !next.empty()) {
    // playing_ is already null, so an unknown name leaves the animator stopped.
    Play(next);
  }
}

void UiAnimator::ApplyTracks() const {
  for (const UiClip::Track& track : playing_->tracks) {
    if (track.node)
      Apply(*track.node, track.property, track.curve.Evaluate(std::min(time_, playing_->length)));
  }
}

bool UiAnimator::RaiseDueEvents() {
  const Ref self(this);
  const int play = playCount_;
  while (nextEvent_ < playing_->events.size() && playing_->events[nextEvent_].time <= time_) {
    // The call may replace the clip or destroy the animator. It therefore runs from a copy, and
    // the index moves on beforehand.
    Guarded("animation event", Callback(playing_->events[nextEvent_++].call));
    // The count also catches a restart of the same clip, which leaves the pointer unchanged. self
    // comes first because the others are members.
    if (!self || !playing_ || playCount_ != play) return false;
  }
  return true;
}

}  // namespace ks::inline engine
