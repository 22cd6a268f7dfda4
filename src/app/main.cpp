#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/window_host.h"
#include "engine/storage/folder_hold.h"

namespace ks::app {
namespace {

/// Little enough for the game to pick its lowest tier.
constexpr int kSoftwareGraphicsMemoryMb = 256;

std::string DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return fmt::format("{}/{}", dataHome, kIdentifier);
  const char* home = std::getenv("HOME");
  return home && *home ? fmt::format("{}/.local/share/{}", home, kIdentifier) : "";
}

int Run(int argc, char** argv) {
  CLI::App parser("An open-city arcade motorbike game.", "kickstand");
  CommandLine commandLine(parser);
  WindowOptions options{.title = kTitle, .appId = kIdentifier};
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  LaunchSettings defaults;
  defaults.engine.dataFolder = DefaultDataFolder();
  defaults.engine.seed = std::random_device()();
  // Read once before the window opens, so that a bad file is reported without one flashing up.
  const Result<LaunchSettings> checked = commandLine.Apply(defaults);
  if (!checked) return commandLine.Fail(checked.Message());
  // Held until the game ends. A player who started it from the desktop sees no terminal, so they get a box.
  const Result<FolderHold> hold = FolderHold::Take(checked->engine.dataFolder);
  if (!hold) {
    const int exitCode = commandLine.Fail(hold.Message());
    Window::ShowError(kTitle, fmt::format("{} cannot start: {}.\n\nClose the one that is running first.",
                                          kTitle, hold.Message()));
    return exitCode;
  }

  options.size = commandLine.size;
  const Result<std::unique_ptr<Window>> window = Window::Open(options);
  if (!window) return commandLine.Fail(window.Message());
  if ((*window)->Device().software) defaults.platform.graphicsMemoryMb = kSoftwareGraphicsMemoryMb;

  const Result<LaunchSettings> settings = commandLine.Apply(defaults);
  const Result<> played = settings ? PlayInWindow(**window, *settings) : settings.GetError();
  return played ? 0 : commandLine.Fail(played.Message());
}

}  // namespace
}  // namespace ks::app

int main(int argc, char** argv) {
  // What the game itself throws is caught and logged inside it; this is for the rest, such as the
  // system having no source of randomness, which would otherwise end the program without a word of ours.
  try {
    return ks::app::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kickstand: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "kickstand: stopped by an unknown error\n");
  }
  return EXIT_FAILURE;
}
