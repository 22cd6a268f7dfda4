/*
 * Pairs each sound's path and loudness with a function that synthesises it, and joins the lists of
 * all topics. Nothing is rendered until Make is called, which runs the function and then masters
 * the result in place. One-shots have their own mastering, while loops and music share the other.
 */
#include "content/sound/recipes/recipe.h"

#include <utility>

#include "content/sound/music/song.h"
#include "content/sound/sounds.h"

namespace ks::content::sounds {
namespace {

// Takes a function rather than a song, so the song is not built until its recipe is made.
Recipe Track(std::string_view path, music::Song (*song)()) {
  constexpr float kDecibels = -16.f;
  return {path, kDecibels, Recipe::Kind::Music, [song] { return music::Perform(song()); }};
}

}  // namespace

synth::Channels Recipe::Make() const {
  synth::Channels sound = synthesise();
  (kind == Kind::OneShot ? synth::MasterOneShot : synth::MasterLoop)(sound, decibels);
  return sound;
}

// Wraps the single channel in a list, so that mono and stereo sounds reach the mastering in the
// same form.
Recipe OneShot(std::string_view path, float decibels, std::function<synth::Samples()> synthesise) {
  return {path, decibels, Recipe::Kind::OneShot,
          [mono = std::move(synthesise)] { return synth::Channels{mono()}; }};
}

Recipe Loop(std::string_view path, float decibels, std::function<synth::Samples()> synthesise) {
  Recipe recipe = OneShot(path, decibels, std::move(synthesise));
  recipe.kind = Recipe::Kind::Loop;
  return recipe;
}

std::vector<Recipe> AllRecipes() {
  std::vector<Recipe> all{Track(kMusic[0], music::Coastline), Track(kMusic[1], music::Downtown),
                          Track(kMusic[2], music::Redline)};
  for (const auto& topic :
       {InterfaceRecipes(), RunRecipes(), EngineRecipes(), RoadRecipes(), ImpactRecipes()}) {
    all.insert(all.end(), topic.begin(), topic.end());
  }
  return all;
}

}  // namespace ks::content::sounds
