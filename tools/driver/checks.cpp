/*
 * Lets scripts pass time, test a key, print keys and start a watch. Both kinds of check share one
 * wait, which reads the key afresh at each test and throws a ScriptFailure when its time runs out.
 * A watch only begins here: its work is done later, frame by frame.
 */
#include <iostream>

#include "driver/command.h"
#include "driver/player.h"
#include "driver/watches.h"
#include "engine/core/text.h"

namespace ks::driver {
namespace {

constexpr float kDefaultTimeOut = 60.f;

/// KEY OP VALUE. Two numbers compare as numbers; anything else can only be equal or not.
bool Holds(Player& player, const Arguments& check) {
  // The order must match the words below, as Choice returns a position, and the two equality tests
  // must stay first for the text case.
  enum { kEqual, kUnequal, kLess, kLessOrEqual, kGreater, kGreaterOrEqual };
  const int relation = check.Choice(1, {"==", "!=", "<", "<=", ">", ">="});
  const std::string found = Key::Read(player, check.Word(0));
  const std::optional<double> left = ParseDouble(found);
  const std::optional<double> right = ParseDouble(check.Word(2));
  // While a key reads "none", a check of < 3 does not hold but != 3 does.
  if (!left || !right) return relation <= kUnequal && (found == check.Word(2)) == (relation == kEqual);
  switch (relation) {
    case kEqual: return *left == *right;
    case kUnequal: return *left != *right;
    case kLess: return *left < *right;
    case kLessOrEqual: return *left <= *right;
    case kGreater: return *left > *right;
    default: return *left >= *right;
  }
}

void Await(Player& player, const Arguments& check, float timeOut) {
  if (player.RunUntil([&] { return Holds(player, check); }, timeOut)) return;
  // Reads the key again, so the message shows its value after the wait.
  throw ScriptFailure(fmt::format("expected {} {} {}, found {}", Shown(check.Word(0)), check.Word(1),
                                  Shown(check.Word(2)), Key::Read(player, check.Word(0))));
}

const Command kWait("wait", [](Player& player, const Arguments& arguments) {
  player.RunSeconds(arguments.Number(0));
});

const Command kUntil("until", [](Player& player, const Arguments& check) {
  Await(player, check, check.Number(3, kDefaultTimeOut));
});

const Command kExpect("expect", [](Player& player, const Arguments& check) { Await(player, check, 0.f); });

const Command kPrint("print", [](Player& player, const Arguments& keys) {
  for (const std::string& key : keys.All()) {
    const std::string value = Key::Read(player, key);
    std::cout << key << '=' << value << '\n';
  }
});

const Command kWatch("watch", [](Player& player, const Arguments& arguments) {
  if (arguments.Choice(0, {"camera", "effect"}) == 0) {
    WatchCamera(player, arguments.Number(1));
  } else {
    WatchEffect(player, arguments.Word(1));
  }
});

}  // namespace
}  // namespace ks::driver
