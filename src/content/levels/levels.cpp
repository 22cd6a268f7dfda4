/*
 * Registers a factory for each level in one table, pairing its resource name with the function
 * that fills its root.
 */
#include "content/levels/levels.h"

#include "engine/engine.h"

namespace ks::content {

void RegisterLevels() {
  constexpr std::pair<std::string_view, void (*)(Node&)> kLevels[] = {
      {"levels/megaramp_1", BuildHarbourDrop},    {"levels/megaramp_2", BuildGullRun},
      {"levels/megaramp_3", BuildEdgeOfTheSky},   {"levels/stunt_1", BuildContainerHop},
      {"levels/stunt_2", BuildPistonAlley},       {"levels/stunt_3", BuildGauntlet},
      {"levels/delivery_1", BuildLiftToTheBeach}, {"levels/delivery_2", BuildErrandRun},
      {"levels/delivery_3", BuildRushHour},       {"levels/jump_1", BuildLongShot},
      {"levels/jump_2", BuildHumanCannonball},    {"levels/time_challenge", BuildTimeChallenge}};
  // The lambda copies the id and the function pointer, so it does not depend on the loop's
  // variables. The id views a string literal.
  for (const auto& [id, build] : kLevels)
    Resources::Register<Template>(id, [id, build] { return MakeTemplate(std::string(id), build); });
}

}  // namespace ks::content
