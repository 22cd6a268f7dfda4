/*
 * Shows the set of nodes whose place in the list equals the traffic hand, and hides the others.
 */
#include "world/traffic/traffic_hand.h"

namespace ks::world {
namespace {

void ShowOnly(int active, std::initializer_list<Ref<Node>> sets) {
  int hand = 0;
  for (const Ref<Node>& set : sets) {
    if (set) set->SetActive(hand == active);
    // A missing set is still counted, so the ones after it keep their number.
    ++hand;
  }
}

Ref<Node> NodeOf(const Ref<TrafficLightCycle>& lights) { return lights ? &lights->GetNode() : nullptr; }

}  // namespace

void TFShiftHand::rightHand(int active) {
  ShowOnly(active, {rightHandObjects, leftHandObjects, leftHandObjectsJapan});
}

void TFShiftHand2::RightHand(int active) {
  ShowOnly(active, {NodeOf(rightHandObjects), NodeOf(leftHandObjects), NodeOf(leftHandObjectsJapan)});
}

}  // namespace ks::world
