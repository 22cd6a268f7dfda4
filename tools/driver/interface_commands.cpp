/*
 * Turns script commands into touches, keys, tilt and text posted to the game's input, and answers
 * keys about the widgets on screen. Commands that name a widget wait for it in `AwaitCentre`, then
 * send their events through `Post`, which runs a frame after each one. `hold` and `release` are
 * two halves of one touch, joined by the shared `hand`, so other commands can run between them.
 * `monkey` makes random input out of the same presses, drags and key strokes.
 */
#include <iostream>

#include "content/theme/gallery.h"
#include "driver/command.h"
#include "driver/player.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_query.h"

namespace ks::driver {
namespace {

using Touch = PointerEvent::Kind;

constexpr float kWidgetTimeOut = 5.f;
constexpr int kDragFrames = 12;
constexpr int kPassingFinger = 0;  // Fingers that are held get the ids above it.

// What lasts from one command to the next. `held` keeps the Down event of each held finger under
// its widget's name, as `release` needs its id and position. `lastId` only grows, so the first
// hold gets id 1 and no id comes back after a release, while `monkeyRuns` gives each monkey run
// another seed.
struct Hand {
  std::map<std::string, PointerEvent> held;
  int lastId = kPassingFinger;
  uint64_t monkeyRuns = 0;
};
Global<Hand> hand;

// The frame after the event keeps events apart: without it, the Down and Up of a short tap would
// wait for the same frame.
void Post(Player& player, InputEvent event) {
  Input::Post(std::move(event));
  player.RunFrame();
}

/// Waits until the widget can be pressed and has stopped sliding about.
Vec2 AwaitCentre(Player& player, const std::string& name) {
  std::optional<WidgetInfo> widget;
  const auto isReady = [&] {
    // Keeps the last look in `before` and takes a new one. The first look can never succeed, as it
    // has nothing to compare with; after that, the centre must have moved less than one pixel
    // between two looks.
    const std::optional<WidgetInfo> before = std::exchange(widget, UiQuery::Find(name));
    return widget && widget->CanBePressed() && before &&
           Distance(before->rect.Center(), widget->rect.Center()) < 1.f;
  };
  // After the time-out, a widget that can be pressed but never comes to rest is still taken, at
  // its last seen centre. Only one that is absent or cannot be pressed goes on to the failure
  // below.
  if (player.RunUntil(isReady, kWidgetTimeOut) || (widget && widget->CanBePressed()))
    return widget->rect.Center();  // NOLINT(bugprone-unchecked-optional-access): either way there is one.

  std::string found = "it absent";
  if (widget) {
    // Asks what lies at the widget's centre, the point that a press would have hit, so that the
    // message can name it.
    const Ref<Node> cover = UiQuery::NodeAt(widget->rect.Center());
    found = !widget->handlesFingers ? "that it takes no presses"
            : !widget->interactable ? "it disabled"
            : cover                 ? fmt::format("it covered by \"{}\"", cover->Name())
                                    : "it out of reach";
  }
  throw ScriptFailure(fmt::format("expected to press \"{}\", found {}", Shown(name), found));
}

// Down and Up each get a frame of their own, even with `seconds` at 0.
void Press(Player& player, Vec2 at, float seconds = 0.f) {
  Post(player, PointerEvent{Touch::Down, kPassingFinger, at});
  player.RunSeconds(seconds);
  Post(player, PointerEvent{Touch::Up, kPassingFinger, at});
}

// Moves in equal steps, one a frame: 120 pixels go as 12 moves of 10. The last move already
// reaches the end point, so the finger lifts where it stands.
void Drag(Player& player, Vec2 from, Vec2 by) {
  Post(player, PointerEvent{Touch::Down, kPassingFinger, from});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Post(player,
         PointerEvent{Touch::Move, kPassingFinger, from + by * (static_cast<float>(frame) / kDragFrames)});
  }
  Post(player, PointerEvent{Touch::Up, kPassingFinger, from + by});
}

void PressKey(Player& player, const std::string& key, float seconds = 0.f) {
  Post(player, KeyEvent{key, true});
  player.RunSeconds(seconds);
  Post(player, KeyEvent{key, false});
}

/// Mostly on a control, now and then anywhere.
Vec2 MonkeySpot(RandomStream& random) {
  std::vector<WidgetInfo> controls = UiQuery::Visible();
  std::erase_if(controls, [](const WidgetInfo& widget) { return !widget.CanBePressed(); });
  // The upper end is exclusive, as the index in the next line relies on, so this draws 0 to 4 and
  // picks a control four times in five. With no control on screen, the spot is anywhere.
  if (!controls.empty() && random.Range(0, 5) > 0) {
    return controls[random.Range(0, static_cast<int>(controls.size()))].rect.Center();
  }
  return Vec2{random.Range(0.f, 1.f), random.Range(0.f, 1.f)} * Vec2(Screen::Size());
}

// Out of ten acts, on average five are taps, two long presses, one a drag and two key strokes. A
// short random pause follows each.
void MonkeyAct(Player& player, RandomStream& random) {
  // "W" stands twice to double its chance: 2 in 16 against 1 in 16 for the others.
  static constexpr const char* kKeys[] = {"W", "W", "A", "S", "D", "Space", "T",      "Left Shift",
                                          "F", "J", "C", "R", "Q", "Z",     "Escape", "Return"};
  const int act = random.Range(0, 10);
  // Spot and duration are drawn before the act is chosen, so a key stroke uses up random numbers
  // for a spot too. Moving these draws changes what a given seed plays.
  const Vec2 spot = MonkeySpot(random);
  const float seconds = random.Range(0.1f, 1.f);
  if (act < 5) {
    Press(player, spot);
  } else if (act < 7) {
    Press(player, spot, seconds);
  } else if (act < 8) {
    // Up to 40% of the screen's width and height, either way.
    Drag(player, spot, Vec2{random.Range(-0.4f, 0.4f), random.Range(-0.4f, 0.4f)} * Vec2(Screen::Size()));
  } else {
    PressKey(player, kKeys[random.Range(0, static_cast<int>(std::size(kKeys)))], seconds);
  }
  player.RunSeconds(random.Range(0.f, 0.3f));
}

const Command kTap("tap", [](Player& player, const Arguments& arguments) {
  Press(player, AwaitCentre(player, arguments.Word(0)));
});

/// A finger at a point, in pixels with y up: for what is still sliding, which `tap` waits out.
const Command kPoke("poke", [](Player& player, const Arguments& arguments) {
  Press(player, {arguments.Number(0), arguments.Number(1)});
});

const Command kHold("hold", [](Player& player, const Arguments& arguments) {
  const std::string& name = arguments.Word(0);
  // A second hold under the same name would overwrite the stored event, and the first finger's id
  // would be lost with no way to lift it.
  if (hand->held.contains(name)) throw ScriptFailure(fmt::format("\"{}\" is held already", Shown(name)));
  const Vec2 centre = AwaitCentre(player, name);
  // Stores the Down event and posts a copy of it; `release` builds the matching Up from the stored
  // one.
  Post(player, hand->held[name] = {Touch::Down, ++hand->lastId, centre});
});

const Command kRelease("release", [](Player& player, const Arguments& arguments) {
  // Taking the entry out frees the name for another `hold`. The finger lifts where it went down,
  // even if the widget has moved since.
  const auto finger = hand->held.extract(arguments.Word(0));
  if (!finger) throw ScriptFailure(fmt::format("\"{}\" is not held", Shown(arguments.Word(0))));
  Post(player, PointerEvent{Touch::Up, finger.mapped().id, finger.mapped().position});
});

// Pixels, with y up.
const Command kDrag("drag", [](Player& player, const Arguments& arguments) {
  const Vec2 by{arguments.Number(1), arguments.Number(2)};
  Drag(player, AwaitCentre(player, arguments.Word(0)), by);
});

const Command kTilt("tilt", [](Player& player, const Arguments& arguments) {
  Post(player, AccelerometerEvent{kRight * arguments.Number(0)});
});

const Command kKey("key", [](Player& player, const Arguments& arguments) {
  enum { kDown, kUp, kPress };
  // The words must stay in the order of the enum above, as `Choice` gives back a position.
  const int stroke = arguments.Choice(0, {"down", "up", "press"});
  if (stroke == kPress) return PressKey(player, arguments.Word(1));
  Post(player, KeyEvent{arguments.Word(1), stroke == kDown});
});

const Command kType("type", [](Player& player, const Arguments& arguments) {
  Post(player, TextEvent{arguments.Word(0)});
});

// Prints one line for each visible widget, pressable or not, and flushes so that a reader at the
// other end of a pipe gets the list at once.
const Command kUi("ui", [](Player&, const Arguments&) {
  for (const WidgetInfo& widget : UiQuery::Visible()) {
    const Rect& rect = widget.rect;
    std::cout << fmt::format("{} text=\"{}\" rect={:.0f},{:.0f},{:.0f},{:.0f} pressable={}\n",
                             widget.node->Name(), widget.text, rect.x, rect.y, rect.width, rect.height,
                             Flag(widget.CanBePressed()));
  }
  std::cout.flush();
});

// It has chance of its own, so that it does not disturb the game's.
const Command kMonkey("monkey", [](Player& player, const Arguments& arguments) {
  // With seed 7, the first run draws from 7001 and the second from 7002, so repeated runs differ
  // from each other but come out the same when the script is played again.
  RandomStream random(Engine::Settings().seed * 1000 + ++hand->monkeyRuns);
  // The time is checked only between acts, so the last act plays to its end and may run past it.
  const double end = Time::PlatformElapsed() + static_cast<double>(arguments.Number(0));
  while (Time::PlatformElapsed() < end) MonkeyAct(player, random);
});

/// `card` lays a few themed widgets over a scene that has none of its own.
const Command kCard("card", [](Player& player, const Arguments&) {
  Instantiate("SampleCard", content::theme::BuildSampleCard);
  // Gives the new widgets a frame before the next command looks for them.
  player.RunFrame();
});

// `answer` reads this key by its name and compares the result with "true", so both must change
// together.
const Key kVisible("visible:",
                   [](Player&, const std::string& name) { return Flag(UiQuery::Find(name).has_value()); });

// A shown widget without text gives an empty string, which tells it from an absent one.
const Key kText("text:", [](Player&, const std::string& name) {
  const std::optional<WidgetInfo> widget = UiQuery::Find(name);
  return widget ? widget->text : "none";
});

}  // namespace
}  // namespace ks::driver
