/*
 * Times the loading of the city and one frame of it, and finds the heaviest view that it draws.
 * The frame and view benchmarks start from Visit, which sets the quality tier, loads the scene and
 * runs it before anything is measured. Run moves the engine on by one fixed physics delta a frame,
 * so a count of frames is also a count of steps.
 */
#include "bench/allocations.h"
#include "content/city/city.h"
#include "content/city/layout.h"
#include "content/content.h"
#include "device/quality/quality_manager.h"
#include "engine/core/temporary_folder.h"

#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "tests/support/city_ride.h"
#include "world/traffic/traffic_system.h"

namespace ks::bench {
namespace {

namespace city = content::city;

void Run(Engine& engine, int frames) {
  for (int frame = 0; frame < frames; ++frame) engine.RunFrame(Time::kDefaultFixedDelta);
}

/// The scene "city" at a tier, with its bike and traffic.
struct Visit {
  // The members are built before this body runs, so the content is registered and the scene loaded
  // with the engine already there.
  explicit Visit(int tier) {
    content::RegisterAll();
    device::QualityManager::SetQuality(static_cast<device::Quality>(tier));

    Scenes::LoadNow("city");
    Run(engine, 200);
  }

  // Must stay above the engine, which takes its path; members are destroyed in reverse, so the
  // engine also goes before its folder.
  TemporaryFolder folder;
  Engine engine{{.dataFolder = folder.Path()}};
};

/// With nothing cached, as after a launch.
void LoadTheCity(benchmark::State& state) {
  // The engine is made inside the timed call, so its construction and destruction count too.
  Measure(state, [] {
    Engine engine;
    content::RegisterAll();
    Instantiate(Resources::Load<Template>(city::kCityResource));
    Run(engine, 1);
  });
}
BENCHMARK(LoadTheCity)->Unit(benchmark::kMillisecond);

/// A whole frame of one physics step, without drawing.
void CityFrame(benchmark::State& state) {
  Visit visit(static_cast<int>(state.range(0)));
  Measure(state, [&] { Run(visit.engine, 1); });
  state.counters["cars"] = Scenes::Find<world::TrafficSystem>()->nVehicles;
}
BENCHMARK(CityFrame)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

/// The most that a frame draws, from the saddle, looking all four ways at the start and at every other
/// junction.
void WorstCityView(benchmark::State& state) {
  Visit visit(static_cast<int>(state.range(0)));
  const auto window = Window::Open({.size = {640, 360}, .offscreen = true});
  if (!window) return state.SkipWithError(window.Message().c_str());
  const Ref<bike::BikeController> bike = Scenes::Find<bike::BikeController>();
  const Ref<world::TrafficSystem> traffic = Scenes::Find<world::TrafficSystem>();
  std::vector<Vec3> places{city::TheLayout().playerSpot.position};
  for (const city::Junction& junction : city::TheLayout().junctions) places.push_back(junction.position);
  int draws = 0, triangles = 0;
  for ([[maybe_unused]] auto _ : state) {
    // The player's spot is at index 0 and the junctions follow, so steps of two visit the spot,
    // then the second junction, the fourth and so on.
    for (size_t i = 0; i < places.size(); i += 2) {
      for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        test::Launch(*bike, {places[i], Euler(0.f, yaw, 0.f)}, 0.f);
        Run(visit.engine, 40);
        // Traffic is reset once for each place, at the first yaw; the 120 frames after it let the
        // cars come back before the draw.
        if (yaw == 0.f) traffic->StartRoutine(traffic->ResetTraffic());
        Run(visit.engine, 120);
        (*window)->Draw();
        // The two maxima are kept apart, so they may come from different views.
        draws = std::max(draws, (*window)->Stats().draws);
        triangles = std::max(triangles, (*window)->Stats().triangles);
      }
    }
  }
  state.counters["draws"] = draws;
  state.counters["triangles"] = triangles;
}
BENCHMARK(WorstCityView)->Arg(0)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ks::bench
