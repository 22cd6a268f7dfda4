/*
 * Plays a script in the game and turns the outcome into an exit code. `Run` gathers the options
 * into `PlayerSettings`, completes them with a scratch data folder and a fixed launch time, takes
 * hold of the folder, and only then builds the `Player` and runs the script. Failures from there
 * on are reported with the last log lines, and `main` catches whatever escapes that.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "app/command_line.h"
#include "driver/command.h"
#include "driver/player.h"
#include "driver/script.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/storage/folder_hold.h"

namespace ks::driver {
namespace {

constexpr size_t kLogLinesShown = 12;
constexpr uint64_t kMostFramesPerSecond = 1000;

/// A whole number, in decimals, from `least` to `most`. Parsed here, as CLI11 would take "-1", or a number
/// past the largest seed, for some other seed, and would call "60.5" out of the range 1 to 1000.
uint64_t ParseWhole(const std::string& option, const std::string& text, uint64_t least, uint64_t most) {
  // `from_chars` accepts no sign for an unsigned number and reports one that is too large. It
  // stops at the point in "60.5", so `stop != end` turns that down, and empty text fails as well.
  uint64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  if (failure != std::errc{} || stop != end || number < least || number > most) {
    throw CLI::ValidationError(
        option, fmt::format("expected a whole number from {} to {}, found \"{}\"", least, most, text));
  }
  return number;
}

/// The position of `text` among `names`, for an option that takes one of them.
int ParseChoice(const std::string& option, const std::string& text, std::span<const std::string_view> names) {
  // The position itself is the result: "normal" among the quality tiers gives 1. Reordering the
  // names changes what they select.
  const auto found = std::ranges::find(names, text);
  if (found == names.end()) {
    throw CLI::ValidationError(option,
                               fmt::format("expected one of {}, found \"{}\"", fmt::join(names, " "), text));
  }
  return static_cast<int>(found - names.begin());
}

std::string LastLogLines() {
  const std::vector<LogLine> lines = Log::Recent();
  std::string text = lines.empty() ? "" : "\nlast log lines:";
  // `last` must not be asked for more lines than there are, hence the minimum; a run that fails
  // early may have logged only a few.
  for (const LogLine& line : std::span(lines).last(std::min(lines.size(), kLogLinesShown)))
    text += "\n  " + line.text;
  return text;
}

// The option callbacks write into `settings` by reference while `Parse` runs, so nothing may be
// read from it before that.
int Run(int argc, char** argv) {
  CLI::App parser("Plays the game from a script, on a fixed clock.", "kickstand-drive");
  app::CommandLine commandLine(parser);
  PlayerSettings settings;
  std::string script;
  constexpr std::array<std::string_view, 4> kTiers = {"low", "normal", "high", "ultra"};
  parser
      .add_option_function<std::string>(
          "--seed",
          [&](const std::string& text) {
            settings.launch.engine.seed = ParseWhole("--seed", text, 0, UINT64_MAX);
          },
          "Seed of the game's random numbers")
      ->type_name("N");
  parser
      .add_option_function<std::string>(
          "--fps",
          [&](const std::string& text) {
            // The upper limit also keeps the number well within an `int`.
            settings.framesPerSecond = static_cast<int>(ParseWhole("--fps", text, 1, kMostFramesPerSecond));
          },
          "Frames in a second of the game")
      ->type_name("N");
  parser
      .add_option_function<std::string>(
          "--quality",
          [&](const std::string& text) { settings.qualityLevel = ParseChoice("--quality", text, kTiers); },
          "Quality tier")
      ->type_name("low|normal|high|ultra");
  parser.add_option("--scene", settings.launch.scene, "The scene to launch into");
  parser.add_flag("--render", settings.drawEveryFrame, "Draw every frame, not only shots");
  parser.add_option("--listen", settings.listenFile, "Record what the game plays to this WAV file");
  parser.add_option("script", script, "The script, or - for standard input")->required();
  // An exit code here means that there is nothing to play, and the run ends before any folder is
  // made.
  if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  try {
    // Declared first so that it is destroyed last, after the player and the hold that use the
    // folder.
    const TemporaryFolder scratch;
    settings.launch.engine.dataFolder = scratch.Path();
    // A fixed time instead of the machine's clock, so that a script starts at the same moment on
    // every run.
    settings.launch.engine.launchTime = DateTime::From(2026, 6, 1, 17);
    // Applied on top of the values set above, and its result replaces them. The folder to hold is
    // therefore read only after this step.
    const Result<app::LaunchSettings> launch = commandLine.Apply(settings.launch);
    if (!launch) return commandLine.Fail(launch.Message());
    settings.launch = *launch;
    // Held across every relaunch of the script, which plays on the same folder.
    const Result<FolderHold> hold = FolderHold::Take(settings.launch.engine.dataFolder);
    if (!hold) return commandLine.Fail(hold.Message());

    Player player(settings);
    RunScript(player, script);
    // Quits before the check, so that an exception raised while quitting fails the run too.
    player.Quit();
    player.FailOnException();
    return 0;
  } catch (const std::exception& failure) {
    // By now the player, the hold and the scratch folder are gone, as unwinding destroys them
    // before the handler runs; the log lines must not depend on them.
    return commandLine.Fail(failure.what() + LastLogLines());
  }
}

}  // namespace
}  // namespace ks::driver

// The last net: it prints with plain `fputs`, as formatting or the usual reporting may be what has
// just failed.
int main(int argc, char** argv) {
  try {
    return ks::driver::Run(argc, argv);
  } catch (...) {  // Reporting a failure failed too, or the command line could not be set up.
    std::fputs("kickstand-drive: stopped by an unknown error\n", stderr);
    return EXIT_FAILURE;
  }
}
