#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ks::driver {

class Player;

/// A line of a script that could not be carried out, or a check that was not met.
struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The words after a command's name. Asking for one that is missing or malformed fails the line.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  size_t Count() const { return words_.size(); }
  const std::vector<std::string>& All() const { return words_; }
  const std::string& Word(size_t index) const;
  float Number(size_t index) const;
  float Number(size_t index, float fallback) const { return index < Count() ? Number(index) : fallback; }
  /// The position of the word among `choices`.
  int Choice(size_t index, std::initializer_list<std::string_view> choices) const;

 private:
  std::vector<std::string> words_;
};

/// Defining one of these in any file of the driver adds a command to the script language.
struct Command {
  using Action = std::function<void(Player& player, const Arguments& arguments)>;

  Command(std::string name, Action action) { All().emplace(std::move(name), std::move(action)); }
  static std::map<std::string, Action>& All();
};

/// Likewise, a value that scripts can check and print. A name that ends in a colon takes a parameter, as in
/// `text:Coins`.
struct Key {
  using Reader = std::function<std::string(Player& player, const std::string& parameter)>;

  Key(std::string name, Reader reader) { All().emplace(std::move(name), std::move(reader)); }
  Key(std::string name, std::function<std::string()> reader)
      : Key(std::move(name), [reader](Player&, const std::string&) { return reader(); }) {}
  static std::map<std::string, Reader>& All();
  static std::string Read(Player& player, const std::string& key);
};

/// A word of a script as a failure names it: whole, or past about a hundred characters its start and "...",
/// so that a long line shows in its message no longer than where the message quotes the line.
std::string Shown(std::string_view word);

/// How a key prints a flag.
inline std::string Flag(bool value) { return value ? "true" : "false"; }

}  // namespace ks::driver
