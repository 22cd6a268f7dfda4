#include <malloc.h>

#include "driver/command.h"
#include "driver/player.h"
#include "engine/core/assets.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"

namespace ks::driver {
namespace {

constexpr char kObserver[] = "DriverCamera";

constexpr int kJpegQuality = 88;

/// `shot FILE.png|FILE.jpg [half]`: `half` averages each square of four pixels, which smooths the edges.
const Command kShot("shot", [](Player& player, const Arguments& arguments) {
  const std::string& file = arguments.Word(0);
  const bool isHalved = arguments.Count() > 1 && arguments.Choice(1, {"half"}) == 0;
  const Bitmap picture = isHalved ? player.Shoot().Halved() : player.Shoot();
  const bool isJpeg = file.ends_with(".jpg") || file.ends_with(".jpeg");
  // Any other ending would get PNG bytes under a name that says otherwise.
  if (!isJpeg && !file.ends_with(".png")) throw ScriptFailure("a shot is a .png, .jpg or .jpeg file");
  const std::string bytes = isJpeg ? picture.EncodeJpeg(kJpegQuality) : picture.EncodePng();
  if (bytes.empty()) throw ScriptFailure(fmt::format("{} could not be encoded", file));
  const Result<> written = WriteWholeFile(file, bytes);
  if (!written) throw ScriptFailure(written.Message());
});

/// `look X Y Z AT_X AT_Y AT_Z [FIELD_OF_VIEW]` films from a fixed place, until `look off`.
const Command kLook("look", [](Player&, const Arguments& at) {
  if (const Ref<Node> old = Scenes::FindNode(kObserver)) old->DestroyNow();
  if (at.Word(0) == "off") return;
  Node& node = Node::Create(kObserver, {.position = {at.Number(0), at.Number(1), at.Number(2)}});
  node.LookAt({at.Number(3), at.Number(4), at.Number(5)});
  Camera& camera = node.Add<Camera>();
  camera.fieldOfView = at.Number(6, camera.fieldOfView);
  camera.depth = std::numeric_limits<int>::max();
});

/// `notch PIXELS`: a cut-out on the left edge. Give it before the screens are built.
const Command kNotch("notch", [](Player&, const Arguments& arguments) {
  Screen::SetInsets({.left = arguments.Number(0)});
});

const Command kBackground("background", [](Player&, const Arguments&) { Engine::Current().SetPaused(true); });
const Command kForeground("foreground",
                          [](Player&, const Arguments&) { Engine::Current().SetPaused(false); });
const Command kRelaunch("relaunch", [](Player& player, const Arguments&) { player.Relaunch(); });

const Key kScene("scene", [] { return Scenes::Active().name; });
const Key kTime("time", [] { return FormatNumber(Time::PlatformElapsed(), "0.###"); });
const Key kTimeScale("timeScale", [] { return ToText(Time::Scale()); });
const Key kErrors("errors", [] { return ToText(Log::ErrorCount()); });
const Key kObjects("objects", [] { return ToText(Scenes::NodeCount()); });
/// Kibibytes of the heap in use.
const Key kMemory("memory", [] { return ToText(static_cast<int>(mallinfo2().uordblks / 1024)); });
const Key kDraws("frame.draws",
                 [](Player& player, const std::string&) { return ToText(player.Stats().draws); });
const Key kTriangles("frame.triangles",
                     [](Player& player, const std::string&) { return ToText(player.Stats().triangles); });

/// `logged:TEXT` counts the recent log lines that contain the text.
const Key kLogged("logged:", [](Player&, const std::string& text) {
  return ToText(std::ranges::count_if(Log::Recent(),
                                      [&text](const LogLine& line) { return Contains(line.text, text); }));
});

}  // namespace
}  // namespace ks::driver
