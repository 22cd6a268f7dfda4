#pragma once

#include "engine/scene/node.h"

/// The levels of every mode but racing, under the names that assets/data/stages.json gives them.
namespace ks::content {

void RegisterLevels();

void BuildHarbourDrop(Node& root);
void BuildGullRun(Node& root);
void BuildEdgeOfTheSky(Node& root);

void BuildContainerHop(Node& root);
void BuildPistonAlley(Node& root);
void BuildGauntlet(Node& root);

void BuildLiftToTheBeach(Node& root);
void BuildErrandRun(Node& root);
void BuildRushHour(Node& root);

void BuildLongShot(Node& root);
void BuildHumanCannonball(Node& root);

void BuildTimeChallenge(Node& root);

}  // namespace ks::content
