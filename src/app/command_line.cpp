/*
 * Turns the program's arguments into launch settings in two steps. Parse lets CLI11 fill the
 * members that the constructor bound, and reads the text of the platform file. Apply then lays the
 * results over the given defaults and creates the data folder; it changes no member, so it can be
 * called again. Parse reports its failures through Fail and gives an exit code, while Apply
 * returns an Error for the caller to report.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/text.h"
#include "engine/storage/file_system.h"

namespace ks::app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

Vec2i ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  // A side that is not a number counts as 0 and is refused by the range check below.
  const Vec2i size =
      sides.size() == 2 ? Vec2i(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)) : Vec2i();
  // Testing the shorter side against the minimum and the longer against the maximum covers both:
  // 64x8192 passes, 63x720 and 1280x8193 do not.
  if (std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
    // A ValidationError is a ParseError, so Parse catches it and reports it like any other bad
    // option.
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}, found \"{}\"",
                                                     kSmallestSide, kLargestSide, text));
  }
  return size;
}

}  // namespace

// The parser keeps references to the members and a pointer to this object, so the object must stay
// at its address for as long as the parser may parse.
CommandLine::CommandLine(CLI::App& parser) : parser_(parser) {
  parser.add_option("--data-dir", dataFolder_, "Where the save file and the settings are kept")
      ->type_name("DIR");
  parser.add_option("--platform", platformFile_, "JSON settings of the local platform")->type_name("FILE");
  parser
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { size = ParseSize(text); }, "Size of the screen")
      ->type_name("WxH");
  parser.set_version_flag("--version", fmt::format("{} {}", kTitle, Version()));
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    parser_.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // Success is itself a kind of ParseError and has to be caught before it, or --help and
    // --version would be reported as failures. Here exit prints the text asked for and gives 0.
    return parser_.exit(answered);
  } catch (const CLI::ParseError& error) {
    return Fail(error.what());
  }
  // Read here, once: the game applies the options again once its window is open, and a pipe such as
  // --platform <(...) would then be empty.
  if (platformFile_.empty()) return std::nullopt;
  try {
    platformText_ = ReadNamedFile(platformFile_);
  } catch (const FileError& error) {
    return Fail(error.what());
  }
  return std::nullopt;
}

Result<LaunchSettings> CommandLine::Apply(LaunchSettings defaults) const {
  LaunchSettings settings = std::move(defaults);
  // Written without a condition: with no --size the screen is 1280 by 720, whatever the defaults
  // say.
  settings.engine.screenSize = size;
  if (platformText_) {
    const Result<platform::LocalSettings> loaded =
        platform::ParseLocalSettings(*platformText_, platformFile_, settings.platform);
    if (!loaded) return loaded.GetError();
    settings.platform = *loaded;
  }

  // A reference into the settings that are returned, so the assignment below changes them.
  // --data-dir wins over the default folder.
  std::string& folder = settings.engine.dataFolder;
  if (!dataFolder_.empty()) folder = dataFolder_;
  if (folder.empty()) return Error{"neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir"};
  std::error_code failure;
  // A folder that already exists is no failure, and the error code keeps this overload from
  // throwing a filesystem error.
  std::filesystem::create_directories(folder, failure);
  if (failure) return Error{fmt::format("cannot use {} as the data folder: {}", folder, failure.message())};
  return settings;
}

int CommandLine::Fail(std::string_view cause) const {
  fmt::print(stderr, "{}: {}\n", parser_.get_name(), cause);
  return 1;
}

}  // namespace ks::app
