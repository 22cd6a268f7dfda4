/*
 * Finds the car's way from lane to lane and decides when it may enter one. At the last node
 * EnterNextWay picks an exit and makes its node 0 the target, and PlanTurn sets the signals and
 * the detour for a turn across traffic. On the way there MayEnter, asked from LookAhead, books
 * entries, which are given up once node 0 is reached. Until the next change of lane, myOldWay is
 * the road behind the junction and atualWay the one beyond it.
 */
#include "engine/physics/physics.h"
#include "world/traffic/traffic_car.h"

namespace ks::world {
namespace {

constexpr float kNodeReach = 5.f;
/// How far past the end of its lane a car drives before it turns across traffic.
constexpr float kAdvanceDistance = 7.f;
/// How far into a lane a car looks for a queue, and how slow a car in one is (km/h).
constexpr float kQueueReach = 30.f;
constexpr float kQueueSpeed = 8.f;
constexpr float kQueueRayHeight = 0.5f;

bool IsLeftTurn(float bearing) { return bearing > 270.f && bearing < 340.f; }
bool IsRightTurn(float bearing) { return bearing > 20.f && bearing < 90.f; }
int Opposite(int side) { return side == 1 ? 0 : 1; }

}  // namespace

void TrafficCar::VerificaPoints() {
  if (distanceToNode_ >= kNodeReach) return;
  if (currentNode >= atualWay->GetTotalNodes() - 1) return EnterNextWay();
  if (++currentNode == 1) LeaveEntry();
}

void TrafficCar::LeaveEntry() {
  ReleaseEntries();
  status = StatusCar::transitingNormally;
  nodeSteerCarefully = toSignalLeft_ = toSignalRight_ = false;
  ShowSignals();
}

void TrafficCar::ReleaseEntries() {
  for (const Ref<WaypointsContainer>& way : {myOldWay, atualWay}) {
    if (!way) continue;
    for (const int side : {0, 1}) way->UnSetNodeZero(side, *this);
  }
  if (myOldWay) BookAllPathOptions(false);
}

void TrafficCar::EnterNextWay() {
  const int choices = atualWay->NextLaneCount(sideAtual);
  if (choices == 0) return SetBlock();
  // TestWay reads the lane being left, so it has to run before the exchanges below.
  const WaypointsContainer::Lane next = atualWay->NextLane(sideAtual, TestWay());
  myOldWay = std::exchange(atualWay, next.way);
  myOldSideAtual = std::exchange(sideAtual, next.side);
  currentNode = 0;
  // A road whose lane has one exit, and that one closed, is marked closed too. The closure so
  // spreads backwards, and TestWay avoids the road where another exit is open.
  if (choices == 1 && atualWay->bloked) {
    myOldWay->bloked = true;
    SetBlock();
  }
  PlanTurn();
}

void TrafficCar::PlanTurn() {
  const float bearing = BearingOf(GetNodePosition());
  // A bearing of 300 is 60 degrees to the left, which crosses the oncoming lane where rightHand is
  // 0; otherwise a right turn, such as 60, does.
  const bool acrossTraffic = atualWay->rightHand == 0 ? IsLeftTurn(bearing) : IsRightTurn(bearing);
  nodeSteerCarefully = acrossTraffic && !myOldWay->IsSingleLane();
  toSignalLeft_ = IsLeftTurn(bearing);
  toSignalRight_ = IsRightTurn(bearing);
  if (nodeSteerCarefully)
    avanceNode_ = myOldWay->AvanceNode(myOldSideAtual, myOldWay->GetTotalNodes() - 1, kAdvanceDistance);
}

float TrafficCar::BearingOf(Vec3 point) const {
  const Vec3 local = GetNode().InverseTransformPoint(point);
  // Zero is straight ahead. A point 10 m ahead and 10 m to the left gives -45, which becomes 315.
  return Repeat(Atan2Deg(local.x, local.z), 360.f);
}

int TrafficCar::TestWay() const {
  const int choices = atualWay->NextLaneCount(sideAtual);
  const int drawn = Random().Range(0, choices);
  if (choices < 2) return drawn;
  const auto isClosed = [&](int i) { return atualWay->NextLane(sideAtual, i).way->bloked; };
  if (!isClosed(drawn) && VerifyTraffic(drawn, kQueueReach) >= kQueueReach &&
      !VerifyNodeSteerCarefully2(drawn))
    return drawn;

  int best = drawn;
  float mostRoom = 0.f;
  for (int i = 0; i < choices; ++i) {
    if (isClosed(i)) continue;
    const float room = VerifyTraffic(i, kQueueReach);
    if (room >= kQueueReach) return i;
    if (room > mostRoom) std::tie(best, mostRoom) = std::pair(i, room);
  }
  return best;
}

float TrafficCar::VerifyTraffic(int i, float mts) const {
  const auto [way, side] = atualWay->NextLane(sideAtual, i);
  const Vec3 entry = way->Node(side, 0);
  const auto hit = Physics::Raycast(entry + kUp * kQueueRayHeight, way->Node(side, 1) - entry, mts, layer);
  if (!hit) return mts;
  const Ref<TrafficCar> car = hit->node->Get<TrafficCar>();
  // A slow car 12 m in gives 12. Anything else that is hit gives 29 for a reach of 30, just short
  // of free, so that a clear lane still wins.
  return car && car->speed_ < kQueueSpeed ? hit->distance : mts - 1.f;
}

bool TrafficCar::VerifyNodeSteerCarefully2(int i) const {
  if (!atualWay->oneway || !atualWay->doubleLine) return false;
  // Either would cut across the lane beside this one.
  const auto [way, side] = atualWay->NextLane(sideAtual, i);
  const float bearing = BearingOf(way->Node(side, 0));
  return sideAtual == 1 ? IsLeftTurn(bearing) : IsRightTurn(bearing);
}

bool TrafficCar::MayEnter() {
  if (!atualWay->BookNodeZero(*this)) return false;
  if (!nodeSteerCarefully || myOldWay->oneway) return true;
  // The crossing is tried even when the oncoming lane is refused. This method hands nothing back
  // on a refusal: the car asks again at a later look, and ReleaseEntries clears up at node 0.
  const bool holdsOncomingLane = myOldWay->SetNodeZero(Opposite(myOldSideAtual), myOldWay, *this);
  const bool holdsCrossing = CheckBookNodeZeroCar() && BookAllPathOptions(true);
  return holdsOncomingLane && holdsCrossing;
}

bool TrafficCar::CheckBookNodeZeroCar() const {
  for (int i = 0; i < myOldWay->NextLaneCount(myOldSideAtual); ++i) {
    const auto [way, side] = myOldWay->NextLane(myOldSideAtual, i);
    if (!way) {
      Log::Warning("wScript Error");
      continue;
    }
    const Ref<TrafficCar> holder = way->GetNodeZeroCar(side);
    if (!holder || holder == this || holder->status == StatusCar::waitingForAnotherVehicleToPass) continue;
    // Cars from the same road may follow one another, and two that are both still driving to their
    // advance points may turn together.
    if (way->GetNodeZeroOldWay(side) != myOldWay && !(Get_avanceNode() && holder->Get_avanceNode()))
      return false;
  }
  return true;
}

bool TrafficCar::BookAllPathOptions(bool book) {
  const Ref<TrafficCar> oldHolder = myOldWay->GetNodeZeroCar(Opposite(myOldSideAtual));
  const bool force = oldHolder && oldHolder->Get_avanceNode();
  for (int i = 0; i < myOldWay->NextLaneCount(myOldSideAtual); ++i) {
    const auto [way, side] = myOldWay->NextLane(myOldSideAtual, i);
    if (!way) continue;
    if (!book) {
      way->UnSetNodeZero(side, *this);
    } else if (!way->SetNodeZero(side, myOldWay, *this, force) &&
               way->GetNodeZeroCar(side)->status != StatusCar::waitingForAnotherVehicleToPass) {
      return false;
    }
  }
  return true;
}

}  // namespace ks::world
