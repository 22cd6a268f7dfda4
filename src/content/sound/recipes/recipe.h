#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "content/sound/synth/mastering.h"

namespace ks::content::sounds {

/// How the baker makes one clip.
struct Recipe {
  enum class Kind : std::uint8_t { OneShot, Loop, Music };

  std::string_view path;
  float decibels;  ///< Its `synth::Loudness` when finished: its place in the game's mix.
  Kind kind;
  std::function<synth::Channels()> synthesise;

  /// The finished sound.
  synth::Channels Make() const;
};

/// One for every path in sounds.h.
std::vector<Recipe> AllRecipes();

// By topic.
std::vector<Recipe> InterfaceRecipes();
std::vector<Recipe> RunRecipes();
std::vector<Recipe> EngineRecipes();
std::vector<Recipe> RoadRecipes();
std::vector<Recipe> ImpactRecipes();

Recipe OneShot(std::string_view path, float decibels, std::function<synth::Samples()> synthesise);
Recipe Loop(std::string_view path, float decibels, std::function<synth::Samples()> synthesise);

}  // namespace ks::content::sounds
