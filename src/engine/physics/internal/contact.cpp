/*
 * Prepares the contact points of two solid colliders for the solver. Anticipate sweeps along the
 * step's travel, then either shortens the advance of free bodies or keeps the coming impact in
 * expected_. Update afterwards merges that impact with the touches found at the present poses, so
 * Anticipate has to come first; it also clears the impact of the step before.
 */
#include "engine/physics/internal/contact.h"

#include <cmath>

namespace ks::inline engine::sim {
namespace {

// Joints to the world or to a kinematic body do not count here.
bool IsLinked(const Proxy* proxy) {
  return proxy->body && std::ranges::any_of(proxy->body->links, &Link::JoinsDynamicBodies);
}

btVector3 VelocityOf(const Proxy* proxy) {
  return proxy->body ? proxy->body->rigid.getLinearVelocity() : btVector3(0, 0, 0);
}

}  // namespace

void Contact::Anticipate() {
  expected_.reset();
  const btVector3 motion = RelativeTravel();
  if (motion.length2() <= kHarmlessDepth * kHarmlessDepth) return;
  const auto hit = Sweep(a->Geometry(), motion, b->Geometry(), {.leastDepth = kHarmlessDepth});
  if (!hit) return;

  if (IsLinked(a) || IsLinked(b)) {
    if (hit->fraction == 0.f) return;
    // Winds the impact back to the start of the sweep. With motion (1, -1, 0), normal (0, 1, 0)
    // and fraction 0.25, closing is 0.25: the gap grows by that much, and the point on b shifts by
    // -0.25 along x, so that the point on a lies where its surface is now.
    const float closing = -motion.dot(hit->touch.normal) * hit->fraction;
    expected_ = hit->touch;
    expected_->gap += closing;
    expected_->pointOnB -= motion * hit->fraction + hit->touch.normal * closing;
    return;
  }
  for (const Proxy* proxy : {a, b})
    if (proxy->IsAwake()) proxy->body->advance = std::min(proxy->body->advance, hit->fraction);
}

void Contact::Update(btRigidBody& ground, std::vector<Touch>& scratch) {
  manifold.setBodies(a->body ? &a->body->rigid : &ground, b->body ? &b->body->rigid : &ground);
  // Cached points are stored relative to the bodies and would be wrong once a collider has moved
  // on its body.
  if (a->remounted || b->remounted) manifold.clearManifold();
  manifold.refreshContactPoints(manifold.getBody0()->getWorldTransform(),
                                manifold.getBody1()->getWorldTransform());

  scratch.clear();
  FindTouches(a->Geometry(), b->Geometry(), scratch);
  // Old points go when nothing touches now. The expected impact is added afterwards, so it
  // survives this.
  if (scratch.empty()) manifold.clearManifold();
  if (expected_) scratch.push_back(*expected_);
  for (const Touch& touch : scratch) AddPoint(touch);

  touching = manifold.getNumContacts() > 0;
  relativeVelocity = VelocityOf(b) - VelocityOf(a);
}

void Contact::AddPoint(const Touch& touch) {
  const btVector3 pointOnA = touch.pointOnB + touch.normal * touch.gap;
  btManifoldPoint point(manifold.getBody0()->getWorldTransform().invXform(pointOnA),
                        manifold.getBody1()->getWorldTransform().invXform(touch.pointOnB), touch.normal,
                        touch.gap);
  point.m_positionWorldOnA = pointOnA;
  point.m_positionWorldOnB = touch.pointOnB;
  point.m_combinedFriction = std::sqrt(a->friction * b->friction);
  // An impact that is still ahead must not bounce before the surfaces meet.
  point.m_combinedRestitution = touch.gap <= kContactGap ? std::max(a->bounce, b->bounce) : 0.f;

  const int known = manifold.getCacheEntry(point);
  if (known >= 0) {
    // Replacing a known point keeps its accumulated impulse, from which the solver can start.
    manifold.replaceContactPoint(point, known);
  } else {
    // The predictive flag lets Bullet accept a point whose gap is beyond the manifold's usual
    // limit.
    manifold.addManifoldPoint(point, /*isPredictive=*/true);
  }
}

}  // namespace ks::inline engine::sim
