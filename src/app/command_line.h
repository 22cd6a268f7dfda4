#pragma once

#include <optional>
#include <string>

#include "app/launch.h"

namespace CLI {
class App;
}

namespace ks::app {

/// The options that the game and the driver share.
class CommandLine {
 public:
  /// Adds --data-dir, --platform, --size and --version to `parser`.
  explicit CommandLine(CLI::App& parser);

  /// The exit code if the program should end here: after --help, or with a bad option or an unreadable
  /// platform file reported.
  std::optional<int> Parse(int argc, char** argv);
  /// `defaults` with the options applied and the platform file, as Parse read it, parsed.
  Result<LaunchSettings> Apply(LaunchSettings defaults) const;
  /// Prints one line that names the program and the cause, and gives the exit code for it.
  int Fail(std::string_view cause) const;

  /// Valid after Parse.
  Vec2i size{1280, 720};

 private:
  CLI::App& parser_;
  std::string dataFolder_;
  std::string platformFile_;
  std::optional<std::string> platformText_;
};

}  // namespace ks::app
