/*
 * Holds the tables of commands and keys that the driver's files fill, and turns the words of a
 * script line into typed values. Bad input ends in a ScriptFailure that quotes the word through
 * Shown.
 */
#include "driver/command.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"

namespace ks::driver {

constexpr int kShownCharacters = 100;

std::string Shown(std::string_view word) {
  const std::string_view start = FirstCharacters(word, kShownCharacters);
  return start.size() == word.size() ? std::string(word) : fmt::format("{}...", start);
}

const std::string& Arguments::Word(size_t index) const {
  if (index >= Count()) throw ScriptFailure(fmt::format("expected at least {} argument(s)", index + 1));
  return words_[index];
}

float Arguments::Number(size_t index) const {
  const std::optional<float> number = ParseFloat(Word(index));
  if (!number) throw ScriptFailure(fmt::format("expected a number, found \"{}\"", Shown(Word(index))));
  return *number;
}

int Arguments::Choice(size_t index, std::initializer_list<std::string_view> choices) const {
  const auto found = std::ranges::find(choices, Word(index));
  if (found == choices.end()) {
    throw ScriptFailure(
        fmt::format("expected one of {}, found \"{}\"", fmt::join(choices, " "), Shown(Word(index))));
  }
  return static_cast<int>(found - choices.begin());
}

// Built on the first call, because commands register from static objects in several files, whose
// order of construction is not fixed. A second command of the same name is ignored, as emplace
// keeps the first.
std::map<std::string, Command::Action>& Command::All() {
  static std::map<std::string, Action> commands;
  return commands;
}

std::map<std::string, Key::Reader>& Key::All() {
  static std::map<std::string, Reader> keys;
  return keys;
}

std::string Key::Read(Player& player, const std::string& key) {
  const size_t colon = key.find(':');
  // The colon belongs to the name: "saved:body-color" looks up "saved:" and passes "body-color".
  // Later colons stay in the parameter.
  const size_t nameLength = colon == key.npos ? key.size() : colon + 1;
  const auto found = All().find(key.substr(0, nameLength));
  if (found == All().end()) throw ScriptFailure(fmt::format("there is no key \"{}\"", Shown(key)));
  return found->second(player, key.substr(nameLength));
}

}  // namespace ks::driver
