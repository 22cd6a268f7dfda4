/*
 * Checks contacts, triggers and queries by building small scenes, running fixed steps and reading
 * positions and contact logs. A step lasts 0.02 s, so a body at 80 m/s covers 1.6 m in each, far
 * more than the thickness of the walls and triggers it meets. In a trigger log "(" is an enter,
 * "-" a stay and ")" an exit. Most expected numbers come from momentum, free fall or the sizes of
 * the shapes.
 */
#include "engine/physics/physics_test.h"

namespace ks::test {
namespace {

using CollisionTest = PhysicsTest;

TEST_F(CollisionTest, AThinWallStopsEveryShapeAt80MetresASecondWithTheWholeImpulse) {
  // The box is 0.3 m thick around z = 10.15, so its near face lies at z = 10, level with the mesh
  // sheet. One height check then serves both targets.
  AddBox({-5, 0, 10.15f}, {8, 8, 0.3f});
  Node::Create("Sheet", {{5, 0, 10}, Euler(-90, 0, 0)}).Add<MeshCollider>(Grid(8.f, 2));
  for (const Form form : kForms) {
    // 32 starts 0.051 m apart span about 1.6 m, one whole step of travel, so the wall is met at
    // every phase of a step. Even starts fly at the sheet and odd ones at the box.
    for (int start = 0; start < 32; ++start) {
      SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(form) << ", start " << start);
      Rigidbody& body =
          AddShot({start % 2 ? -5 : 5, 0, 0.051f * static_cast<float>(start)}, {0, 0, 80}, form, 200.f);
      // With rotation free, part of the hit could go into spin, and neither the impulse nor the
      // resting place would be exact.
      body.freezeRotation = kAllAxes;
      RunFrames(12);
      // The body rests where its front touches z = 10: 0.75 m ahead of the capsule's centre and
      // 0.25 m ahead of the others'.
      EXPECT_NEAR(body.Position().z, form == Form::Capsule ? 9.25f : 9.75f, 0.03f);
      ASSERT_EQ(LogOf(body).hits.size(), 1u);
      const auto& hit = LogOf(body).hits.front();
      // Impulse divided by mass is the change in velocity, from 80 to 0. Less would mean that the
      // hit was split up or only partly reported.
      EXPECT_TRUE(Near(hit.impulse / 200.f, {0, 0, -80}, 1.5f));
      EXPECT_TRUE(Near(hit.relativeVelocity, {0, 0, -80}));
      EXPECT_TRUE(Near(hit.first.normal, kBack, 0.01f));
      EXPECT_NEAR(hit.first.point.z, 10.f, 0.03f);
      EXPECT_FALSE(hit.body);
      body.GetNode().DestroyNow();
    }
  }
}

TEST_F(CollisionTest, TwoBodiesHearOppositeSidesOfOneHit) {
  Rigidbody& left = AddShot({-10, 0, 0}, {60, 0, 0}, Form::Sphere, 30.f);
  Rigidbody& right = AddShot({10, 0, 0}, {-20, 0, 0}, Form::Sphere, 10.f);
  // A disabled component must still receive its collision hooks; the log is read below as if it
  // were on.
  LogOf(left).SetEnabled(false);
  RunFrames(20);
  ASSERT_EQ(LogOf(left).hits.size(), 1u);
  ASSERT_EQ(LogOf(right).hits.size(), 1u);
  // The bodies end at a common speed of (30 * 60 - 10 * 20) / 40 = 40 m/s, so the left one
  // receives 30 * (40 - 60) = -600.
  EXPECT_TRUE(Near(LogOf(left).hits[0].impulse, {-600, 0, 0}, 10.f));
  EXPECT_TRUE(Near(LogOf(right).hits[0].first.normal, kRight));
  // Relative velocity is the other body's minus the listener's own: 60 - (-20) = 80. The normal
  // points towards the listener.
  EXPECT_TRUE(Near(LogOf(right).hits[0].relativeVelocity, {80, 0, 0}));
  EXPECT_EQ(LogOf(right).hits[0].body, &left);
  EXPECT_TRUE(Near(left.Velocity(), {40, 0, 0}, 0.5f));
}

TEST_F(CollisionTest, ALightPropCostsAFastBodyNoTime) {
  Rigidbody& bike = AddShot(kZero, {0, 0, 50}, Form::Capsule, 200.f);
  AddShot({0, 0, 10.1f}, kZero, Form::Sphere, 0.1f);
  RunFrames(25);
  // 25 steps make 0.5 s, and 50 m/s gives 25 m. If the hit cost the bike the rest of its step, up
  // to 1 m would be missing.
  EXPECT_NEAR(bike.Position().z, 25.f, 0.05f);
}

TEST_F(CollisionTest, EveryShapeComesToRestAndFallsWhenItsFloorGoes) {
  Collider& mesh = AddGround();
  AddBox({600, -1, 0}, {400, 2, 400});
  std::vector<Rigidbody*> bodies;
  for (const Form form : kForms)
    for (const float x : {30.f, 630.f})
      bodies.push_back(&AddBody({x, 3, static_cast<float>(bodies.size()) * 3.f}, form));
  RunSeconds(4.f);
  for (Rigidbody* body : bodies) {
    SCOPED_TRACE(body->Position().z / 3.f);
    EXPECT_NEAR(body->Position().y, 0.25f, 0.015f);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_GT(LogOf(*body).collisionStays, 0);
  }
  // Removing the floor has to wake the sleepers on it. One second of free fall is about 4.9 m,
  // from 0.25 to below -4, while the bodies on the box sleep on.
  mesh.GetNode().SetActive(false);
  RunSeconds(1.f);
  EXPECT_LT(bodies[0]->Position().y, -4.f);
  EXPECT_TRUE(bodies[1]->IsSleeping());
}

TEST_F(CollisionTest, SeamsOfAMeshDoNotKickSlidingBodies) {
  AddGround(100).friction = 0.f;
  for (const Form form : kForms) {
    Rigidbody& body = AddBody({-100, 0.25f, -150}, form);
    RunFrames(10);
    // A slanted course without friction crosses the edges of the mesh's triangles at an angle. Any
    // catch on one shows up as a hop above the resting height of 0.25 or as a change of velocity.
    body.SetVelocity({30, 0, 50});
    float highest = 0.f;
    for (int step = 0; step < 200; ++step, RunFrames()) highest = std::max(highest, body.Position().y);
    EXPECT_LT(highest, 0.28f) << static_cast<int>(form);
    EXPECT_TRUE(Near(body.Velocity(), {30, 0, 50}, 0.3f)) << static_cast<int>(form);
    body.GetNode().DestroyNow();
  }
}

TEST_F(CollisionTest, FrictionAndBounceComeFromTheSurfaces) {
  AddGround();
  Rigidbody& crate = AddBody({0, 0.25f, 0});
  crate.SetVelocity({0, 0, 6});
  Rigidbody& ball = AddShot({5, 2, 0}, {0, -20, 0});
  ball.GetNode().Get<Collider>()->bounce = 0.5f;
  RunSeconds(2.f);
  // The sliding distance is v² / (2 * friction * g), with v = 6 and a friction of 0.6.
  EXPECT_NEAR(crate.Position().z, 36.f / (2.f * 0.6f * Physics::kGravity), 0.2f);
  // Shots fly without gravity, so after the bounce the ball keeps half of its 20 m/s.
  EXPECT_NEAR(ball.Velocity().y, 10.f, 0.6f);
  EXPECT_EQ(LogOf(ball).collisionExits, 1);
}

TEST_F(CollisionTest, LayersIgnoredPairsAndTheSwitchLetBodiesThrough) {
  Collider& wall = AddBox({0, 0, 5}, {40, 4, 1});
  Rigidbody& ghost = AddShot({-3, 0, 0}, {0, 0, 10});
  ghost.GetNode().SetLayer(3);
  // Layer pairs, collider pairs and the body's own switch are three separate ways to pass the
  // wall. The plain shot proves that the wall does stop a body with none of them.
  Physics::SetLayersMeet(0, 3, false);
  Rigidbody& ignored = AddShot({0, 0, 0}, {0, 0, 10});
  Physics::IgnoreCollision(wall, *ignored.GetNode().Get<Collider>());
  Rigidbody& switchedOff = AddShot({3, 0, 0}, {0, 0, 10});
  switchedOff.SetDetectCollisions(false);
  Rigidbody& plain = AddShot({6, 0, 0}, {0, 0, 10});
  RunSeconds(1.f);
  for (Rigidbody* body : {&ghost, &ignored, &switchedOff}) EXPECT_NEAR(body->Position().z, 10.f, 0.01f);
  EXPECT_LT(plain.Position().z, 5.f);
}

TEST_F(CollisionTest, AColliderOnAChildMovesWithItDropsOutAndReportsToBothNodes) {
  AddBox({5, 0, 0}, {1, 10, 10});
  Rigidbody& body = Node::Create("Bike").Add<Rigidbody>();
  body.SetUseGravity(false);
  body.freezeRotation = kAllAxes;
  Node& arm = body.GetNode().AddChild("Arm");
  Collider& collider = arm.Add<BoxCollider>(kOne, Vec3(0, 0, 2));
  const ContactLog& bodyLog = LogOf(body);
  const ContactLog& armLog = LogOf(collider);
  RunFrames();
  // The turn swings the collider's offset from 2 m ahead to 2 m right. Its face is then 2.5 m from
  // the body and meets the box face at x = 4.5 when the body is at x = 2.
  arm.SetLocalEuler({0, 90, 0});
  body.SetVelocity({10, 0, 0});
  RunSeconds(1.f);
  EXPECT_NEAR(body.Position().x, 2.f, 0.03f);
  EXPECT_EQ(bodyLog.hits.size(), 1u);
  EXPECT_EQ(armLog.hits.size(), 1u);
  EXPECT_EQ(collider.AttachedBody(), &body);

  arm.SetActive(false);
  body.SetVelocity({10, 0, 0});
  RunSeconds(1.f);
  // With its only collider inactive, the body covers the full 10 m from x = 2, through the box.
  EXPECT_GT(body.Position().x, 11.f);
}

TEST_F(CollisionTest, AHookMayDestroyWhatItHit) {
  struct Smasher : Component {
    void OnCollisionEnter(const Collision& collision) override { collision.node->DestroyNow(); }
  };
  AddShot(kZero, {0, 0, 20}, Form::Box).GetNode().Add<Smasher>();
  const Ref<Rigidbody> crate = AddShot({0, 0, 3}, kZero, Form::Box);
  // Gives the crate a second shape that sticks out slightly beyond the first, so the hook destroys
  // a body that has more than one collider at the point of impact.
  crate->GetNode().Add<SphereCollider>(0.26f);
  RunSeconds(0.5f);
  EXPECT_FALSE(crate);
}

TEST_F(CollisionTest, APileFallsTheSameWayEveryLaunch) {
  const auto tumble = [&] {
    // Each run starts from a fresh launch, so the random stream and the physics world must both
    // begin in the same state.
    Relaunch();
    AddGround(20);
    std::vector<Rigidbody*> bodies;
    bodies.reserve(40);
    for (int i = 0; i < 40; ++i)
      bodies.push_back(
          &AddBody(Random().InsideUnitSphere() + kUp * (1.5f + static_cast<float>(i)), kForms[i % 4]));
    RunSeconds(5.f);
    std::vector<Vec3> positions;
    positions.reserve(bodies.size());
    for (Rigidbody* body : bodies) positions.push_back(body->Position());
    return positions;
  };
  const std::vector<Vec3> first = tumble();
  for (const Vec3& position : first) EXPECT_GT(position.y, 0.2f);
  // The comparison is exact: a single different rounding or contact order in 5 s would grow into
  // different positions.
  EXPECT_EQ(tumble(), first);
}

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, AThinTriggerCatchesEveryPassAt80MetresASecond) {
  Collider& gate = AddBox({0, 0, 10}, {4, 4, 0.05f});
  gate.isTrigger = true;
  // 16 starts 0.1 m apart cover one step of 1.6 m. The 0.05 m gate lies between two step positions
  // for most of them, so sampling overlaps at the ends of steps would miss it.
  for (int start = 0; start < 16; ++start) {
    LogOf(gate).triggers.clear();
    Rigidbody& body = AddShot({0, 0, 0.1f * static_cast<float>(start)}, {0, 0, 80});
    RunFrames(10);
    EXPECT_EQ(LogOf(body).triggers, "()");
    EXPECT_EQ(LogOf(gate).triggers, "()");
    body.SetPosition(kZero);  // A teleport back touches nothing.
    RunFrames();
    EXPECT_EQ(LogOf(gate).triggers, "()");
    body.GetNode().DestroyNow();
  }
}

TEST_F(TriggerTest, ATriggerMovedOrActivatedOntoASleepingBodyFindsIt) {
  Rigidbody& body = AddShot(kZero, kZero);
  Collider& zone = AddBox({10, 0, 0}, Vec3(3.f));
  zone.isTrigger = true;
  AddBox({1, 0, 0}, kOne);  // Scenery never sets off a trigger that has no body.
  const ContactLog& log = LogOf(zone);
  RunSeconds(1.f);
  // The sleeping state is the point of the test: the body will not move, so the zone's own change
  // has to reveal the overlap.
  ASSERT_TRUE(body.IsSleeping());

  zone.GetNode().SetPosition(kZero);
  RunFrames(3);
  zone.GetNode().SetPosition({10, 0, 0});
  RunFrames(2);
  // Three steps over the body give one enter and two stays, and moving away gives the exit.
  EXPECT_EQ(log.triggers, "(--)");

  zone.GetNode().SetActive(false);
  zone.GetNode().SetPosition(kZero);
  zone.GetNode().SetActive(true);
  RunFrames();
  body.SetKinematic(true);
  RunFrames();
  // The zone enters anew once it is activated in place, and making the body kinematic continues
  // that overlap with a stay instead of ending it.
  EXPECT_EQ(log.triggers, "(--)(-");
}

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaysAreExactOnEveryShapeAndIgnoreWhatTheyStartIn) {
  for (const Form form : kForms) {
    Rigidbody& body = AddBody({500, 0, 0}, form);
    // The direction has length 3, yet the distance must come back in metres: 5 - 0.25 = 4.75.
    const auto hit = Physics::Raycast({500, 5, 0}, kDown * 3.f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.75f, form == Form::Hull ? 0.011f : 1e-4f);
    EXPECT_TRUE(Near(hit->normal, kUp));
    EXPECT_EQ(hit->body, &body);
    // The ray starts inside the shape, whose half height is 0.25, and so passes out of it
    // unreported.
    EXPECT_FALSE(Physics::Raycast({500, 0.1f, 0}, kDown));
    EXPECT_FALSE(Physics::Raycast({500, 5, 0}, kDown, 4.7f));
    EXPECT_FALSE(Physics::Raycast({500.3f, 5, 0}, kDown));
    body.GetNode().DestroyNow();
  }
  AddBox({0, -501, 0}, Vec3(1000.f));
  AddGround();
  EXPECT_NEAR(Physics::Raycast({123, 0.5f, 77}, kDown)->distance, 0.5f, 1e-4f);
  // The mesh ground does not reach x = 423, so the ray goes on to the top of the box at y = -1.
  EXPECT_NEAR(Physics::Raycast({423, 0.5f, 77}, kDown)->distance, 1.5f, 1e-4f);
  // A mesh is hit from its front only; a ray from below goes through.
  EXPECT_FALSE(Physics::Raycast({0, -0.5f, 0}, kUp));
}

TEST_F(QueryTest, QueriesSeeTheSceneAsItIsNowThroughTheirMask) {
  AddBox({0, 0, 2}, kOne).isTrigger = true;
  Collider& near = AddBox({0, 0, 4}, kOne);
  Collider& far = AddBox({0, 0, 8}, kOne);
  far.GetNode().SetLayer(5);
  EXPECT_EQ(Physics::Linecast(kZero, {0, 0, 20})->collider, &near);
  EXPECT_EQ(Physics::Linecast(kZero, {0, 0, 20}, MaskOf(5))->collider, &far);
  // The near face of the far box is at z = 7.5, so a radius of 7.6 reaches it and 7.4 does not.
  // The trigger at z = 2 is left out by default.
  EXPECT_EQ(Physics::OverlapSphere(kZero, 7.6f), (std::vector<Ref<Collider>>{near, far}));
  EXPECT_EQ(Physics::OverlapSphere(kZero, 7.4f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2}, 0.f).empty());

  // No step runs between these changes and the queries, so the queries must pick up moved and
  // scaled nodes themselves. At scale 4 the box spans z = 6 to 10, which gives the ray its 6 m.
  near.GetNode().SetPosition({5, 0, 0});
  far.GetNode().SetLocalScale(Vec3(4.f));
  EXPECT_NEAR(Physics::Raycast(kZero, kForward)->distance, 6.f, 1e-4f);
  EXPECT_TRUE(Near(far.ClosestPoint({1, 9, 0}), {1, 2, 6}));
  EXPECT_TRUE(Near(far.WorldBounds().max, {2, 2, 10}));
}

TEST_F(QueryTest, AnOverlapCanAskForTriggersTooAndTheirMaskStillHolds) {
  Collider& volume = AddBox({0, 0, 0}, Vec3(4.f));
  volume.isTrigger = true;
  Collider& wall = AddBox({0, 0, 1}, kOne);
  Collider& masked = AddBox({0, 0, 1.5f}, kOne);
  masked.isTrigger = true;
  // The layer mask filters triggers as it does solid colliders: the second query leaves out this
  // layer and loses only this box.
  masked.GetNode().SetLayer(5);
  Node& mover = Node::Create("Mover", {{0, 0, -1}});
  Collider& moving = mover.Add<SphereCollider>(0.5f);
  moving.isTrigger = true;
  mover.Add<Rigidbody>(1.f).SetKinematic(true);
  // One step runs first, so that the moving trigger has already been through the simulation with
  // its kinematic body.
  RunFrames(1);

  const auto triggers = QueryTriggers::Collide;
  // A point: the volume holds all three, the wall only one of them.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 1}, 0.f, kAllLayers, triggers),
            (std::vector<Ref<Collider>>{volume, wall, masked}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 1}, 0.f, ~MaskOf(5), triggers),
            (std::vector<Ref<Collider>>{volume, wall}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, -1}, 0.f, kAllLayers, triggers),
            (std::vector<Ref<Collider>>{volume, moving}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, -1}, 0.f), std::vector<Ref<Collider>>{});
  // The volume's top is at y = 2, 1 m below the centre, so 0.9 misses it and 1.1 touches it.
  EXPECT_TRUE(Physics::OverlapSphere({0, 3, 0}, 0.9f, kAllLayers, triggers).empty());
  EXPECT_EQ(Physics::OverlapSphere({0, 3, 0}, 1.1f, kAllLayers, triggers),
            (std::vector<Ref<Collider>>{volume}));

  mover.SetActive(false);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, -1}, 0.f, kAllLayers, triggers),
            (std::vector<Ref<Collider>>{volume}));
}

}  // namespace
}  // namespace ks::test
