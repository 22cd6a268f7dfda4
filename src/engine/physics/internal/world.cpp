/*
 * Keeps the world's membership and answers queries about it. Colliders live in one of three trees,
 * for scenery, movers and triggers, chosen by their trigger flag and whether they have a body.
 * Changes to colliders and links wake the bodies concerned, since the step visits only the awake
 * list; moved colliders are also listed so that the step searches their overlaps even while they
 * sleep. MayMeet and MayCollide hold the pair rules that the step applies.
 */
#include "engine/physics/internal/world.h"

#include <algorithm>

namespace ks::inline engine::sim {
namespace {

bool IsInLayers(const Proxy& proxy, uint32_t layers) { return (layers >> proxy.layer & 1u) != 0; }

}  // namespace

World::World() : ground_(0.f, nullptr, nullptr) { layerMatrix_.fill(~0u); }

void World::Remove(Body& body) {
  if (body.awake) std::erase(awake_, &body);
  body.awake = false;
}

// Starts the wait for sleep afresh. Rouse keeps the rest time, so a sleeper drawn in by a
// neighbour can doze off again with it.
void World::Wake(Body& body) {
  body.restTime = 0.f;
  Rouse(body);
}

void World::Rouse(Body& body) {
  // The flag mirrors membership of the list, which keeps a body from being listed twice.
  if (body.awake) return;
  body.awake = true;
  awake_.push_back(&body);
}

void World::Teleport(Body& body, const btTransform& pose) {
  body.SetPose(pose);
  Wake(body);
  for (Proxy* proxy : body.proxies) Remount(*proxy, proxy->mount);
}

void World::Add(Proxy& proxy) {
  if (proxy.body) {
    proxy.body->proxies.push_back(&proxy);
    proxy.body->massIsStale = true;
    Wake(*proxy.body);
  }
  // The tree depends on the body, and the bounds on the pose, so both are settled before the
  // insertion.
  proxy.Follow();
  TreeOf(proxy).Insert(proxy);
  MarkRemounted(proxy);
  Disturb(proxy);
}

void World::Remove(Proxy& proxy) {
  Detach(proxy);
  // Detach drops contacts but leaves overlaps, which Reattach relies on. Here the collider is
  // leaving for good, so no pair may keep pointing to it.
  overlaps_.EraseIf([&](const Pair& pair) { return pair.Involves(proxy); });
  if (proxy.remounted) std::erase(remounted_, &proxy);
  proxy.remounted = false;
}

void World::Reattach(Proxy& proxy, Body* body, const btTransform& mount) {
  Detach(proxy);
  proxy.body = body;
  proxy.mount = mount;
  Add(proxy);
}

void World::Detach(Proxy& proxy) {
  // Must come before the body is cleared, or TreeOf would pick the wrong tree.
  TreeOf(proxy).Remove(proxy);
  Disturb(proxy);
  contacts_.EraseIf([&](const Pair& pair) { return pair.Involves(proxy); });
  if (proxy.body) {
    std::erase(proxy.body->proxies, &proxy);
    proxy.body->massIsStale = true;
    Wake(*proxy.body);
  }
  proxy.body = nullptr;
}

void World::Remount(Proxy& proxy, const btTransform& mount) {
  // Disturbs the old place as well as the new: what rested on the collider has to notice that it
  // has gone.
  Disturb(proxy);
  proxy.mount = mount;
  proxy.Follow();
  TreeOf(proxy).Update(proxy, {0, 0, 0});
  MarkRemounted(proxy);
  Disturb(proxy);
}

void World::MarkRemounted(Proxy& proxy) {
  if (!proxy.remounted) remounted_.push_back(&proxy);
  proxy.remounted = true;
}

void World::Disturb(const Proxy& proxy) {
  if (proxy.isTrigger) return;
  // Wheels reach below their body's colliders.
  constexpr float kReach = 0.5f;
  movers_.ForEachIn(proxy.bounds.Grown(kReach), [&](Proxy& other) {
    if (other.IsDynamic() && IsInLayers(other, LayersMeeting(proxy.layer))) Wake(*other.body);
  });
}

void World::Add(Link& link) {
  for (Body* body : {link.a, link.b}) {
    if (!body) continue;
    body->links.push_back(&link);
    body->massIsStale = true;
    Wake(*body);
  }
}

void World::Remove(Link& link) {
  for (Body* body : {link.a, link.b}) {
    if (!body) continue;
    std::erase(body->links, &link);
    Wake(*body);
  }
  // An empty constraint is also how Joint::Release knows that the link is not in the world.
  link.constraint.reset();
}

void World::SetLayersMeet(int a, int b, bool meet) {
  // Both rows change, so the matrix stays symmetric: parting layers 2 and 5 clears bit 5 of row 2
  // and bit 2 of row 5.
  for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
    uint32_t& layers = layerMatrix_.at(static_cast<size_t>(row));
    layers = meet ? layers | 1u << column : layers & ~(1u << column);
  }
}

void World::SetIgnored(const Proxy& a, const Proxy& b, bool ignored) {
  const uint64_t key = Pair::KeyOf(a.id, b.id);
  // Erasing first prevents duplicates, and inserting at the lower bound keeps the order that
  // MayMeet's binary search needs.
  std::erase(ignored_, key);
  if (ignored) ignored_.insert(std::ranges::lower_bound(ignored_, key), key);
  for (Body* body : {a.body, b.body})
    if (body) Wake(*body);
}

bool World::MayMeet(const Proxy& a, const Proxy& b) const {
  // The first test also rules out two colliders without a body, so a fixed trigger does not report
  // scenery.
  return a.body != b.body && IsInLayers(b, LayersMeeting(a.layer)) &&
         !std::ranges::binary_search(ignored_, Pair::KeyOf(a.id, b.id));
}

// `a` must have a body, as it is asked for its links; `b` may be scenery.
bool World::MayCollide(const Proxy& a, const Proxy& b) const {
  return (a.IsDynamic() || b.IsDynamic()) && a.IsSolid() && b.IsSolid() && MayMeet(a, b) &&
         !a.body->IsLinkedTo(b.body);
}

std::optional<World::ProxyHit> World::Raycast(Ray ray, uint32_t layers, const Body* skipped) const {
  std::optional<ProxyHit> nearest;
  const auto test = [&](Proxy& proxy) {
    if (!IsInLayers(proxy, layers) || (skipped && proxy.body == skipped) || !proxy.IsSolid()) return;
    const btMatrix3x3& basis = proxy.pose.getBasis();
    // A vector times the basis is turned by its inverse, into the shape's frame. Turning keeps
    // lengths, so the distance holds in the world too.
    const auto hit =
        proxy.shape->Raycast({proxy.pose.invXform(ray.origin), ray.direction * basis, ray.length});
    if (!hit || (nearest && hit->distance >= nearest->hit.distance)) return;
    nearest = ProxyHit{&proxy, {hit->distance, basis * hit->normal}};
    // Later shapes need only beat this hit: scenery struck at 4 m leaves a ray of 4 m for the
    // movers.
    ray.length = hit->distance;
  };
  scenery_.ForEachAlong(ray, test);
  movers_.ForEachAlong(ray, test);
  return nearest;
}

void World::FindOverlapping(const Placed& probe, uint32_t layers, bool withTriggers,
                            std::vector<Proxy*>& found) const {
  found.clear();
  const auto test = [&](Proxy& proxy) {
    if (IsInLayers(proxy, layers) && (proxy.IsSolid() || (withTriggers && proxy.isTrigger)) &&
        Overlap(probe, proxy.Geometry()))
      found.push_back(&proxy);
  };
  ForEachSolidIn(probe.Bounds(), test);
  if (withTriggers) triggers_.ForEachIn(probe.Bounds(), test);
  // Makes the result independent of the order in which the trees are walked.
  std::ranges::sort(found, {}, &Proxy::id);
}

void World::BalanceTrees() {
  for (ProxyTree* tree : {&scenery_, &movers_, &triggers_}) tree->Balance();
}

}  // namespace ks::inline engine::sim
