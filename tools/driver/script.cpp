#include "driver/script.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

#include "driver/command.h"
#include "driver/player.h"
#include "engine/core/text.h"

namespace ks::driver {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxIncludeDepth = 16;

/// Splits at blanks, up to a comment. Quotes join words, also within one: text:"Top speed".
std::vector<std::string> SplitLine(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false;
  bool quoted = false;
  for (const char letter : line) {
    if (!quoted && letter == '#') break;
    const bool blank = !quoted && (letter == ' ' || letter == '\t' || letter == '\r');
    if (!blank && !inWord) words.emplace_back();
    inWord = !blank;
    if (letter == '"') {
      quoted = !quoted;
    } else if (!blank) {
      words.back() += letter;
    }
  }
  if (quoted) throw ScriptFailure("a quote is not closed");
  return words;
}

class ScriptFile {
 public:
  ScriptFile(Player& player, fs::path path, int depth)
      : player_(player), path_(std::move(path)), depth_(depth) {}

  void Run() {
    if (path_ == "-") return RunLines(std::cin);
    std::ifstream file(path_);
    if (!file || fs::is_directory(path_)) throw ScriptFailure("cannot read " + path_.string());
    RunLines(file);
  }

 private:
  void RunLines(std::istream& lines) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      try {
        Execute(SplitLine(line));
        player_.FailOnException();
      } catch (const std::exception& failure) {
        throw ScriptFailure(
            fmt::format("{}:{}: {}\n  {}", path_.string(), number, Trim(line), failure.what()));
      }
    }
  }

  void Execute(std::span<const std::string> words) {
    if (words.empty()) return;
    if (words[0] == "try") return Try(words.subspan(1));

    const Arguments arguments({words.begin() + 1, words.end()});
    if (words[0] == "include") return Include(arguments.Word(0));
    const auto command = Command::All().find(words[0]);
    if (command == Command::All().end())
      throw ScriptFailure(fmt::format("there is no command \"{}\"", words[0]));
    command->second(player_, arguments);
  }

  void Try(std::span<const std::string> words) {
    try {
      Execute(words);
    } catch (const ScriptFailure&) {  // NOLINT(bugprone-empty-catch)
      // An exception in the game is not forgiven: the check after this line still finds it.
    }
  }

  void Include(const std::string& file) {
    if (depth_ == kMaxIncludeDepth) throw ScriptFailure("scripts include each other without end");
    ScriptFile(player_, path_.parent_path() / file, depth_ + 1).Run();
  }

  Player& player_;
  fs::path path_;
  int depth_;
};

}  // namespace

void RunScript(Player& player, const std::string& path) { ScriptFile(player, path, 0).Run(); }

}  // namespace ks::driver
