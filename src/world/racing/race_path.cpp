/*
 * Finds the checkpoints in Init and keeps the last as the place for the finish, so SetActiveWin
 * relies on Init having run.
 */
#include "world/racing/race_path.h"

namespace ks::world {

void RacePath::Init() {
  AIPath::Init();
  // Hidden ones are included, so a repeated Init finds the same list.
  const auto checkPoints = GetNode().GetAllInChildren<CheckPoint>(Search::IncludeInactive);
  for (size_t i = 1; i < checkPoints.size(); ++i) checkPoints[i]->GetNode().SetActive(false);
  if (!checkPoints.empty()) lastcheckPoint = checkPoints.back();
}

void RacePath::SetActiveWin(Node& triggerWin) const {
  if (lastcheckPoint) triggerWin.SetParent(lastcheckPoint->GetNode());
}

}  // namespace ks::world
