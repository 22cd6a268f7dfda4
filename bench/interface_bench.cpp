#include "bench/allocations.h"
#include "content/theme/gallery.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"

namespace ks::bench {
namespace {

/// The theme's gallery with a finger resting on it and a key held, up to the filled draw list.
void SteadyInterfaceFrame(benchmark::State& state) {
  Engine engine;
  content::theme::RegisterTheme();
  Scenes::LoadNow("theme");
  Input::Post(KeyEvent{"W", true});
  Input::Post(PointerEvent{.position = {110.f, 100.f}});

  DrawList list;
  const Callback draw = [&list] {
    list.Reset(Vec2(Screen::Size()));
    DrawList::OnFill()(&list);
  };
  const auto frame = [&] { engine.RunFrame(1.f / 60.f, draw); };
  for (int warmUp = 0; warmUp < 60; ++warmUp) frame();
  Measure(state, frame);
  state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(SteadyInterfaceFrame);

}  // namespace
}  // namespace ks::bench
