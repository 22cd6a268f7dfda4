// Synthesises every sound of the game into the assets folder: effects as WAV, music as Ogg Vorbis.
#include <fmt/core.h>

#include <filesystem>
#include <future>

#include "bake/sounds/vorbis_encoder.h"
#include "content/sound/recipes/recipe.h"
#include "engine/audio/audio_files.h"
#include "engine/core/assets.h"

namespace ks::bake {
namespace {

using content::sounds::Recipe;

// Interleaves the channels, as WAV wants them: for stereo left 0, right 0, left 1, right 1.
// Samples are expected within -1 to 1, where 1 becomes 32767, and every channel must be as long as
// the first.
Pcm Quantised(const content::synth::Channels& sound) {
  Pcm pcm{content::synth::kSampleRate, static_cast<int>(sound.size())};
  for (size_t i = 0; i < sound.front().size(); ++i) {
    for (const auto& channel : sound)
      pcm.samples.push_back(static_cast<int16_t>(std::lround(channel[i] * INT16_MAX)));
  }
  return pcm;
}

void Bake(const Recipe& recipe, const std::string& folder) {
  const bool isMusic = recipe.kind == Recipe::Kind::Music;
  const std::string bytes = isMusic ? EncodeVorbis(recipe.Make()) : EncodeWav(Quantised(recipe.Make()));
  const Result<> written =
      WriteWholeFile(fmt::format("{}/{}.{}", folder, recipe.path, isMusic ? "ogg" : "wav"), bytes);
  if (!written) throw std::runtime_error(written.Message());
}

void BakeAll(const std::string& folder) {
  std::filesystem::remove_all(folder);  // A sound that was renamed must not linger.
  std::vector<std::future<void>> jobs;
  for (const Recipe& recipe : content::sounds::AllRecipes()) {
    // Music gets threads of its own, while a deferred effect runs on this thread when its get is
    // called below.
    const auto policy = recipe.kind == Recipe::Kind::Music ? std::launch::async : std::launch::deferred;
    jobs.push_back(std::async(policy, Bake, recipe, folder));
  }
  // A job's exception comes out of get and ends the bake in main. Effects not yet reached then
  // don't run, but music already started is waited for as the futures are destroyed.
  for (std::future<void>& job : jobs) job.get();
}

}  // namespace
}  // namespace ks::bake

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("give the assets folder as the one argument");
  ks::bake::BakeAll(fmt::format("{}/{}", argv[1], ks::AudioClip::kFolder));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "Baking the sounds failed: {}\n", error.what());
  return 1;
}
