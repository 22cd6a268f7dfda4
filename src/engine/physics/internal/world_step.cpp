#include <algorithm>

#include "engine/physics/internal/wheel.h"
#include "engine/physics/internal/world.h"

namespace ks::inline engine::sim {
namespace {

constexpr int kSolverPasses = 10;
constexpr int kSolverPassesWithLinks = 30;
constexpr float kRestingOverlap =
    0.003f;  ///< Metres that resting surfaces may sink, so that they stay in touch.
constexpr float kLeastBounceSpeed = 1.f;  ///< Metres a second.
constexpr float kTimeToSleep = 0.5f;
constexpr int kMostSlides = 3;
constexpr float kNoImpact = 1.f;

Body& IslandOf(Body& body) {
  Body* root = &body;
  while (root->island != root) root = root->island = root->island->island;
  return *root;
}

/// Bodies that lean on each other sleep together, when the most restless of them is ready to.
void JoinIslands(Body* a, Body* b) {
  if (!a || !b || a->kinematic || b->kinematic || !a->awake || !b->awake) return;
  Body* restless = &IslandOf(*a);
  Body* calm = &IslandOf(*b);
  if (calm->restTime < restless->restTime) std::swap(calm, restless);
  calm->island = restless;
}

}  // namespace

void World::Step(float dt) {
  FindContacts(dt);
  AdvanceToImpacts();
  Solve(dt);
  for (Body* body : awake_) Move(*body, dt);
  FindOverlaps();
  for (Proxy* proxy : remounted_) proxy->remounted = false;
  remounted_.clear();
}

void World::Prepare(Body& body, float dt) {
  body.UpdateMass();
  const bool rolls = !body.kinematic && !body.wheels.empty();
  if (rolls) SuspendWheels(body, *this, dt);
  body.Accelerate(dt);
  if (rolls) GripWheels(body, dt);

  body.startCentre = body.rigid.getCenterOfMassPosition();
  body.travel = body.rigid.getLinearVelocity() * dt;
  body.advance = kNoImpact;
  body.inContact = !body.links.empty();
  for (Proxy* proxy : body.proxies) {
    proxy->bounds = proxy->bounds.Swept(body.travel).Grown(kContactGap);
    TreeOf(*proxy).Update(*proxy, body.travel);
  }
}

void World::FindContacts(float dt) {
  // The list grows as we go: a sleeper that something comes near takes part in this very step.
  for (size_t next = 0, prepared = 0; next < awake_.size(); ++next) {
    while (prepared < awake_.size()) Prepare(*awake_[prepared++], dt);
    const Body& body = *awake_[next];
    for (const Link* link : body.links)
      for (Body* end : {link->a, link->b})
        if (end && !end->kinematic) Rouse(*end);
    for (Proxy* proxy : body.proxies) {
      if (!proxy->IsSolid()) continue;
      ForEachSolidIn(proxy->bounds, [&](Proxy& other) {
        if (!MayCollide(*proxy, other)) return;
        if (other.IsDynamic()) body.target ? Wake(*other.body) : Rouse(*other.body);
        contacts_.Propose(*proxy, other);
      });
    }
  }
  contacts_.Merge();
  for (Contact& contact : contacts_)
    if (!contact.near && contact.IsStirring()) contact.touching = false;
}

// A fast body is brought to its first impact, the impact is solved in full, and the body then covers the rest
// of the step at its new velocity. So nothing tunnels, no time is lost, and a collision begins with its whole
// impulse.
void World::AdvanceToImpacts() {
  for (Contact& contact : contacts_)
    if (contact.near) contact.Anticipate();
  for (Body* body : awake_) {
    if (body->advance == kNoImpact) body->advance = 0.f;
    if (body->advance == 0.f) continue;
    body->Shift(body->travel * body->advance);
    for (Proxy* proxy : body->proxies) proxy->Follow();
  }
}

void World::Solve(float dt) {
  solverBodies_.clear();
  solverManifolds_.clear();
  solverLinks_.clear();
  // The solver tells kinematic bodies apart by this number.
  auto number = [next = 0](Body* body) mutable {
    if (body) body->rigid.setWorldArrayIndex(next++);
  };
  for (Contact& contact : contacts_) {
    if (!contact.near) continue;
    contact.Update(ground_, touches_);
    if (!contact.touching) continue;
    solverManifolds_.push_back(&contact.manifold);
    for (Body* body : {contact.a->body, contact.b->body}) {
      if (body) body->inContact = true;
      number(body);
    }
  }
  for (Body* body : awake_) {
    if (body->kinematic || !body->inContact) continue;
    solverBodies_.push_back(&body->rigid);
    for (Link* link : body->links) {
      if (link->a == body || link->a->kinematic) solverLinks_.push_back(link->ForSolver());
      number(link->a == body ? link->b : link->a);
    }
  }
  if (solverBodies_.empty()) return;

  btContactSolverInfo info;
  info.m_timeStep = dt;
  info.m_numIterations = solverLinks_.empty() ? kSolverPasses : kSolverPassesWithLinks;
  info.m_linearSlop = kRestingOverlap;
  info.m_restitutionVelocityThreshold = kLeastBounceSpeed;
  // Overlaps are undone by moving, never by velocity: they neither throw bodies nor count towards an impulse.
  info.m_splitImpulsePenetrationThreshold = 0.f;
  solver_.solveGroup(solverBodies_.data(), static_cast<int>(solverBodies_.size()), solverManifolds_.data(),
                     static_cast<int>(solverManifolds_.size()), solverLinks_.data(),
                     static_cast<int>(solverLinks_.size()), info, nullptr, nullptr);
}

void World::Move(Body& body, float dt) {
  body.travel = body.rigid.getLinearVelocity() * (dt * (1.f - body.advance));
  if (body.inContact && !body.kinematic) body.travel = SlideAlongScenery(body, body.travel);
  body.Integrate(dt);
  body.travel = body.rigid.getCenterOfMassPosition() - body.startCentre;
  for (Proxy* proxy : body.proxies) {
    proxy->Follow();
    TreeOf(*proxy).Update(*proxy, body.travel);
  }
}

// The solve may have sent the body a way that nobody looked along. It keeps its velocity, and meets what
// stopped it here as an ordinary contact in the next step.
btVector3 World::SlideAlongScenery(const Body& body, btVector3 travel) const {
  const btTransform pose = body.Pose();
  for (int slide = 0; travel.length2() > kHarmlessDepth * kHarmlessDepth; ++slide) {
    std::optional<SweepHit> first;
    for (const Proxy* proxy : body.proxies) {
      if (!proxy->IsSolid()) continue;
      const Placed placed{*proxy->shape, pose * proxy->mount};
      ForEachSolidIn(placed.Bounds().Swept(travel), [&](const Proxy& other) {
        if (other.IsDynamic() || other.IsAwake() || !MayCollide(*proxy, other)) return;
        const auto hit =
            Sweep(placed, travel, other.Geometry(), {.leastDepth = kHarmlessDepth, .skipTouching = true});
        if (hit && (!first || hit->fraction < first->fraction)) first = hit;
      });
    }
    if (!first) break;
    if (slide == kMostSlides) return travel * first->fraction;
    travel -= first->touch.normal * (travel.dot(first->touch.normal) * (1.f - first->fraction));
  }
  return travel;
}

void World::FindOverlaps() {
  const auto search = [&](Proxy& proxy) {
    const Aabb way = proxy.IsAwake() ? proxy.bounds.Swept(-proxy.body->travel) : proxy.bounds;
    const auto propose = [&](Proxy& other) {
      if (MayMeet(proxy, other) && (other.isTrigger || other.IsSolid())) overlaps_.Propose(proxy, other);
    };
    if (proxy.isTrigger || proxy.IsSolid()) triggers_.ForEachIn(way, propose);
    if (proxy.isTrigger) ForEachSolidIn(way, propose);
  };
  for (const Body* body : awake_)
    for (Proxy* proxy : body->proxies) search(*proxy);
  for (Proxy* proxy : remounted_)
    if (!proxy->IsAwake()) search(*proxy);

  overlaps_.Merge();
  for (Pair& pair : overlaps_) {
    if (!pair.IsStirring()) continue;
    pair.touching = pair.near && Overlap(pair.a->Geometry(), pair.b->Geometry());
    if (pair.touching || pair.wasTouching || !pair.near) continue;
    // Neither inside before nor now: it may still have passed clean through.
    const btVector3 motion = pair.RelativeTravel();
    const Placed start{*pair.a->shape,
                       btTransform(pair.a->pose.getBasis(), pair.a->pose.getOrigin() - motion)};
    pair.touching =
        !motion.fuzzyZero() && Sweep(start, motion, pair.b->Geometry(), {.leastDepth = kHarmlessDepth});
  }
}

void World::Settle(float dt) {
  for (Body* body : awake_) {
    body->restTime = body->IsAlmostStill() ? body->restTime + dt : 0.f;
    body->island = body;
  }
  for (Contact& contact : contacts_)
    if (contact.near) JoinIslands(contact.a->body, contact.b->body);
  for (Body* body : awake_)
    for (const Link* link : body->links) JoinIslands(link->a, link->b);

  std::erase_if(awake_, [](Body* body) {
    body->awake = IslandOf(*body).restTime < kTimeToSleep;
    if (!body->awake) body->Halt();
    return !body->awake;
  });
}

}  // namespace ks::inline engine::sim
