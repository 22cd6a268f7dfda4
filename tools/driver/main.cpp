#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

/// A whole number, in decimals, that a seed holds. Parsed here, as CLI11 would take "-1", or a number past
/// the largest seed, for some other seed.
uint64_t ParseSeed(const std::string& text) {
  uint64_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, seed);
  if (failure != std::errc{} || stop != end) {
    throw CLI::ValidationError(
        "--seed", fmt::format("expected a whole number from 0 to {}, found \"{}\"", UINT64_MAX, text));
  }
  return seed;
}

std::string LastLogLines() {
  const std::vector<LogLine> lines = Log::Recent();
  std::string text = lines.empty() ? "" : "\nlast log lines:";
  for (const LogLine& line : std::span(lines).last(std::min(lines.size(), kLogLinesShown)))
    text += "\n  " + line.text;
  return text;
}

int Run(int argc, char** argv) {
  CLI::App parser("Plays the game from a script, on a fixed clock.", "kickstand-drive");
  app::CommandLine commandLine(parser);
  PlayerSettings settings;
  std::string script;
  const std::vector<std::pair<std::string, int>> tiers = {
      {"low", 0}, {"normal", 1}, {"high", 2}, {"ultra", 3}};
  parser
      .add_option_function<std::string>(
          "--seed", [&](const std::string& text) { settings.launch.engine.seed = ParseSeed(text); },
          "Seed of the game's random numbers")
      ->type_name("N");
  parser.add_option("--fps", settings.framesPerSecond, "Frames in a second of the game")
      ->check(CLI::Range(1, 1000));
  parser.add_option("--quality", settings.qualityLevel, "Quality tier")
      ->transform(CLI::CheckedTransformer(tiers));
  parser.add_option("--scene", settings.launch.scene, "The scene to launch into");
  parser.add_flag("--render", settings.drawEveryFrame, "Draw every frame, not only shots");
  parser.add_option("--listen", settings.listenFile, "Record what the game plays to this WAV file");
  parser.add_option("script", script, "The script, or - for standard input")->required();
  if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  try {
    const TemporaryFolder scratch;
    settings.launch.engine.dataFolder = scratch.Path();
    settings.launch.engine.launchTime = DateTime::From(2026, 6, 1, 17);
    const Result<app::LaunchSettings> launch = commandLine.Apply(settings.launch);
    if (!launch) return commandLine.Fail(launch.Message());
    settings.launch = *launch;
    // Held across every relaunch of the script, which plays on the same folder.
    const Result<FolderHold> hold = FolderHold::Take(settings.launch.engine.dataFolder);
    if (!hold) return commandLine.Fail(hold.Message());

    Player player(settings);
    RunScript(player, script);
    player.Quit();
    player.FailOnException();
    return 0;
  } catch (const std::exception& failure) {
    return commandLine.Fail(failure.what() + LastLogLines());
  }
}

}  // namespace
}  // namespace ks::driver

int main(int argc, char** argv) {
  try {
    return ks::driver::Run(argc, argv);
  } catch (...) {  // Reporting a failure failed too, or the command line could not be set up.
    std::fputs("kickstand-drive: stopped by an unknown error\n", stderr);
    return EXIT_FAILURE;
  }
}
