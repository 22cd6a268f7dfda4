/*
 * Answers spatial questions by handing engine vectors to the simulated world and turning the
 * proxies it finds back into colliders, bodies and nodes. Queries go through CurrentWorld(), so
 * that scene changes still waiting are counted, while the two rule setters go through World().
 * Nothing is kept here between calls.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/physics_system.h"

namespace ks::inline engine {

using sim::FromSim;
using sim::ToSim;

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerBits layers) {
  direction = Normalized(direction);
  // The negated test turns away a NaN distance along with zero and negative ones.
  if (direction == kZero || !(maxDistance > 0.f)) return std::nullopt;
  const auto found =
      PhysicsSystem::Get().CurrentWorld().Raycast({ToSim(origin), ToSim(direction), maxDistance}, layers);
  if (!found) return std::nullopt;
  Collider* const collider = found->proxy->owner;
  Rigidbody* const body = found->proxy->body ? found->proxy->body->owner : nullptr;
  // The distance runs along the normalised direction: from (0, 0, 0) with direction (0, 0, 2), a
  // hit at distance 3 gives the point (0, 0, 3).
  return RaycastHit{.point = origin + direction * found->hit.distance,
                    .normal = FromSim(found->hit.normal),
                    .distance = found->hit.distance,
                    .collider = collider,
                    .body = body,
                    .node = body ? body->GetNode() : collider->GetNode()};
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerBits layers) {
  // The raw difference will do, since Raycast normalises it. Two equal points give a distance of 0
  // and so no hit.
  return Raycast(from, to - from, Distance(from, to), layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerBits layers,
                                                  QueryTriggers triggers) {
  std::vector<sim::Proxy*> proxies;
  const auto sphere = sim::Shape::Round(std::max(radius, 0.f), 0.f);
  PhysicsSystem::Get().CurrentWorld().FindOverlapping({*sphere, ToSim(Pose{center})}, layers,
                                                      triggers == QueryTriggers::Collide, proxies);
  std::vector<Ref<Collider>> colliders;
  colliders.reserve(proxies.size());
  for (const sim::Proxy* proxy : proxies) colliders.emplace_back(proxy->owner);
  return colliders;
}

void Physics::SetLayersMeet(Layer a, Layer b, bool meet) {
  PhysicsSystem::Get().World().SetLayersMeet(a, b, meet);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  PhysicsSystem::Get().World().SetIgnored(*a.proxy_, *b.proxy_, ignore);
}

}  // namespace ks::inline engine
