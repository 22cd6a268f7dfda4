#include "driver/script.h"

#include <algorithm>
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
/// Bytes in a line, far above any written by hand. Reading stops past it, so an endless input costs no more.
constexpr size_t kLongestLine = 4096;
/// Bytes of a failing line that its message shows.
constexpr size_t kQuotedBytes = 100;
/// What some editors write at the start of UTF-8 text to mark it as such; not a part of the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The next line, without its end, into `line`; false at the end of the input. A line longer than
/// kLongestLine is cut one byte past it, for CheckText to refuse.
bool ReadLine(std::istream& input, std::string& line) {
  line.clear();
  char letter = 0;
  while (line.size() <= kLongestLine && input.get(letter)) {
    if (letter == '\n') return true;
    line += letter;
  }
  return !line.empty();
}

bool IsControl(char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  return (byte < 0x20 && letter != '\t' && letter != '\r') || byte == 0x7f;
}

/// A script is UTF-8 text of sane lines; a NUL or another control byte means that a binary file was given.
void CheckText(std::string_view line) {
  if (const size_t nul = line.find('\0'); nul != line.npos)
    throw ScriptFailure(fmt::format("it holds a NUL byte at column {}: this is not a text script", nul + 1));
  if (line.size() > kLongestLine)
    throw ScriptFailure(fmt::format("the line is longer than {} bytes", kLongestLine));
  if (!IsUtf8(line)) throw ScriptFailure("it is not UTF-8: this is not a text script");
  const auto control = std::ranges::find_if(line, IsControl);
  if (control == line.end()) return;
  throw ScriptFailure(
      fmt::format("it holds the control byte 0x{:02X} at column {}: this is not a text script",
                  static_cast<unsigned char>(*control), control - line.begin() + 1));
}

/// The start of a line as a message shows it, in about kQuotedBytes: whole characters, with control bytes and
/// what is not UTF-8 written out as \xNN.
std::string Quote(std::string_view line) {
  line = Trim(line);
  std::string quoted;
  std::string_view rest = line;
  while (!rest.empty() && quoted.size() < kQuotedBytes) {
    const std::string_view from = rest;
    const char32_t character = TakeCharacter(rest);
    const std::string_view bytes = from.substr(0, from.size() - rest.size());
    if ((bytes.size() == 1 && IsControl(bytes[0])) || (character == U'\uFFFD' && bytes != "\uFFFD")) {
      for (const char byte : bytes) quoted += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
    } else {
      quoted += bytes;
    }
  }
  if (!rest.empty()) quoted += "...";
  return quoted;
}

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
    for (int number = 1; ReadLine(lines, line); ++number) {
      if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
      try {
        CheckText(line);
        Execute(SplitLine(line));
        player_.FailOnException();
      } catch (const std::exception& failure) {
        throw ScriptFailure(
            fmt::format("{}:{}: {}\n  {}", path_.string(), number, Quote(line), failure.what()));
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
      throw ScriptFailure(fmt::format("there is no command \"{}\"", Shown(words[0])));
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
