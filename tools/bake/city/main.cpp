// Makes the city's navigation mesh and its minimap from the same scenery that the game builds.
#include <fmt/core.h>

#include <iostream>

#include "bake/city/map_drawing.h"
#include "bake/sprites/svg_picture.h"
#include "content/city/city.h"
#include "engine/core/assets.h"
#include "engine/core/temporary_folder.h"

namespace {

using namespace ks;
using namespace ks::content;

void Write(const std::string& path, std::string_view bytes) {
  const Result<> written = WriteWholeFile(path, bytes);
  if (!written) throw std::runtime_error(written.Message());
}

// Works on a copy of the solids, so the map is still drawn from the scenery as it was made.
std::string BakeNavigation(const city::Scenery& scenery) {
  std::vector<NavBlock> blocks = scenery.solids;
  blocks.insert(blocks.end(), scenery.posts.begin(), scenery.posts.end());
  // Routes go round the ramps.
  for (const auto& [ramp, foot] : city::TheLayout().ramps) {
    // The last point of the profile gives the ramp's length in x and its height in y. A lip at (6,
    // 2) makes a block centred 1 m up and 3 m along, 3 m high and 6 m long.
    const Vec2 lip = ramp.Profile().back();
    blocks.push_back({foot.TransformPoint({0.f, lip.y / 2.f, lip.x / 2.f}),
                      {ramp.width, lip.y + 1.f, lip.x},
                      EulerAngles(foot.rotation).y});
  }
  // Grows every block by 0.25 m on each side; it comes after the ramps are added so that they grow
  // too.
  for (NavBlock& block : blocks) block.size += Vec3(0.5f, 0.4f, 0.5f);
  Shape ground = scenery.rideable + scenery.barriers;
  ground.Remove([](Vec3 centre, Vec3) { return centre.y < -1.f; });

  Result<std::string> bytes =
      BakeNavMesh(ground.Build(), blocks,
                  {.agentRadius = 1.4f, .cellSize = 0.7f, .seeds = {city::TheLayout().playerSpot.position}});
  if (!bytes) throw std::runtime_error(bytes.Message());
  return std::move(*bytes);
}

std::string BakeMap(const city::Scenery& scenery) {
  // ReadSvg takes a path, so the drawing passes through a file; the folder has to live until the
  // picture is read.
  const TemporaryFolder scratch;
  const std::string path = scratch.Path() + "/map.svg";
  Write(path, bake::DrawMap(scenery));
  return bake::ReadSvg(path, "map").bitmap.EncodePng();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::runtime_error("expected the built assets folder");
    // Both files come from this one scenery, so the routes and the map agree.
    const city::Scenery scenery = city::MakeScenery();
    Write(fmt::format("{}/{}", argv[1], city::kNavMeshFile), BakeNavigation(scenery));
    Write(fmt::format("{}/textures/{}.png", argv[1], city::kMinimapTexture), BakeMap(scenery));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "city: " << error.what() << '\n';
    return 1;
  }
}
