/*
 * Checks what the renderer decides to draw, and what it keeps in memory, without a window. Most
 * scene tests place renderers before a camera at the origin, call Gather, and then read the
 * batches left in the shared queue. A batch is one draw call, so the batch counts show what was
 * joined and the instance or index counts show what was culled. The tests at the end work on sight
 * lines, draw lists, textures and meshes directly, with no scene.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_queue.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/quality_settings.h"
#include "engine/render/sight.h"
#include "engine/render/static_batch.h"
#include "support/engine_test.h"

namespace ks::test {
namespace {

MeshData Triangle() { return {.vertices = {{kZero}, {kUp}, {kRight}}, .indices = {0, 1, 2}}; }

/// A camera at the origin that looks along +z. Nothing here has a window.
class RenderTest : public EngineTest {
 protected:
  // Collects every renderer in the scenes into the queue for the camera's present view. Each call
  // starts the queue afresh, so batches read from an earlier call no longer hold, and a test may
  // go on reading the member after it.
  const DrawQueue& Gather() {
    queue.Begin(camera.MakeView());
    for (const Ref<Renderer>& renderer : Scenes::FindAll<Renderer>())
      queue.Offer(*renderer, renderer->WorldBounds());
    queue.Finish();
    return queue;
  }

  Camera& camera = Spawn<Camera>();
  MeshPtr mesh = Mesh::Create(Triangle());
  MaterialPtr material = Material::Create({});
  DrawQueue queue;
};

// Two frames run on each side of the move, yet each notice comes once: it marks a change, not a
// state.
TEST_F(RenderTest, VisibilityIsReportedWithoutDrawing) {
  Node& car = Node::Create("Car", {kForward * 10.f});
  MeshRenderer& renderer = car.Add<MeshRenderer>(mesh, material);
  std::string notices;
  renderer.OnBecameVisible().Add([&] { notices += "in "; });
  renderer.OnBecameInvisible().Add([&] { notices += "out "; });
  RunFrames(2);
  EXPECT_TRUE(renderer.IsVisible());
  car.SetPosition(kBack * 10.f);
  RunFrames(2);
  EXPECT_FALSE(renderer.IsVisible());
  EXPECT_EQ(notices, "in out ");
}

// The copy at -10 is behind the camera and the one at 400 is past the draw distance. Those at 10
// and 20 share a call with the tinted renderer, as a colour override does not split a batch; the
// one at 100 uses the far mesh.
TEST_F(RenderTest, CopiesShareACallAndAreCulledOneByOne) {
  auto& trees = Node::Create("Trees").Add<InstancedRenderer>(mesh, material);
  // The same shape but another object, so that a batch can be told by its mesh pointer.
  trees.farMesh = Mesh::Create(Triangle());
  trees.drawDistance = 200.f;
  for (const float z : {-10.f, 10.f, 20.f, 100.f, 400.f}) trees.Add({kForward * z});
  Node::Create("Tinted", {kForward * 5.f}).Add<MeshRenderer>(mesh, material).SetColorOverride(kBlack);

  ASSERT_EQ(Gather().Solid().size(), 2u);
  for (const MeshBatch& batch : queue.Solid())
    EXPECT_EQ(batch.instances.count, batch.mesh == mesh.get() ? 3u : 1u);
}

// Parts one and two have different material objects but cast the same shadow, so their 3 + 3
// indices join. The fourth cannot join across the gap the glass leaves in the index range.
TEST_F(RenderTest, NeighbouringPartsCastTheirShadowInOneCall) {
  const std::vector parts(4, Triangle());
  const MaterialPtr glass = Material::Create({.blend = Blend::Transparent});
  const MeshRenderer& bike = Node::Create("Bike", {kForward * 5.f})
                                 .Add<MeshRenderer>(Mesh::FromParts(parts),
                                                    std::vector{material, material->Copy(), glass, material});
  View sun = camera.MakeView();
  sun.castersOnly = true;
  queue.Begin(sun);
  queue.Offer(bike, bike.WorldBounds());
  queue.Finish();
  ASSERT_EQ(queue.Solid().size(), 2u) << "the glass casts none, and splits the run";
  EXPECT_EQ(queue.Solid()[0].indices.count, 6u);
  EXPECT_EQ(queue.Solid()[1].indices.count, 3u);
}

TEST_F(RenderTest, AnOwnMaterialLeavesTheSharedOneAlone) {
  MeshRenderer& renderer = Node::Create("Bike").Add<MeshRenderer>(mesh, material);
  // The second call must give back the same copy, or the black set here would be lost.
  renderer.OwnMaterial()->SetColor(property::kColor, kBlack);
  EXPECT_EQ(renderer.OwnMaterial()->color, kBlack);
  EXPECT_EQ(material->color, kWhite);
}

// With chunks of 100 m, the piece at -150 is culled by itself. Its 3 indices come first in the
// welded mesh, so the visible run starts at 3 and holds 3 * 3 = 9, for the pieces at 10, 20 and
// 150. The piece at 250 is past its own draw distance.
TEST_F(RenderTest, StaticSceneryIsWeldedByChunk) {
  StaticBatch batch(100.f);
  for (const float z : {-150.f, 10.f, 20.f, 150.f}) batch.Add(Triangle(), material, {kForward * z});
  batch.Add(Triangle(), material, {kForward * 250.f}, {.drawDistance = 100.f});
  // The pieces stay at the world poses given to Add although this node is 500 m up; moved with it,
  // those at 10 and 20 would be almost overhead and out of view.
  batch.Build(Node::Create("Scenery", {kUp * 500.f}));
  ASSERT_EQ(Gather().Solid().size(), 1u) << "neighbours in view share a call";
  EXPECT_EQ(queue.Solid()[0].indices.first, 3u) << "the chunk behind is left out";
  EXPECT_EQ(queue.Solid()[0].indices.count, 9u);
}

// The burst gives 5 and the move of 3 m at 2 a metre gives 6, so 11 in all. Emission ends after
// 0.5 s, but the stop is reported when the last particle has died, about 1 s after the move.
TEST_F(RenderTest, ParticlesFollowBurstsAndDistanceThenReportTheirEnd) {
  int stops = 0;
  ParticleSystem& sparks = Spawn<ParticleSystem>([&](ParticleSystem& system) {
    system.main = {.duration = 0.5f, .loop = false, .startLifetime = 1.f};
    system.emission = {.rateOverDistance = 2.f, .bursts = {{0.f, 5}}};
    system.onStopped.Add([&] { ++stops; });
  });
  RunFrames();
  sparks.GetNode().SetPosition(kRight * 3.f);
  RunFrames();
  EXPECT_EQ(sparks.ParticleCount(), 11);
  RunSeconds(0.9f);
  EXPECT_EQ(stops, 0);
  RunSeconds(1.f);
  EXPECT_EQ(stops, 1);
}

TEST_F(RenderTest, AStandInShadowShowsOnlyWhereSharpShadowsLeaveMovingThingsOut) {
  // The top of the ground lies at height 0 and reaches from z = -4 to z = 16, so the wheel starts
  // above it and at z = 60 has nothing below.
  Node::Create("Ground", {kForward * 6.f + kDown * 0.5f}).Add<BoxCollider>(Vec3(20.f, 1.f, 20.f));
  Node& wheel = Node::Create("Wheel", {kForward * 6.f + kUp * 0.3f});
  Projector& blob = wheel.Add<Projector>();
  blob.standsInForShadows = true;
  const auto spritesDrawn = [&] {
    RunFrames(1);
    return Gather().SpriteVertices().size();
  };

  for (int level = 0; level < QualitySettings::kLevels; ++level) {
    QualitySettings::SetLevel(level);
    EXPECT_EQ(spritesDrawn() > 0, QualitySettings::Current().shadowDistance <= 0.f) << "at level " << level;
  }
  QualitySettings::SetLevel(0);
  EXPECT_GT(spritesDrawn(), 0u) << "standing still, it keeps the ground it found";
  wheel.SetPosition(kForward * 60.f);
  EXPECT_EQ(spritesDrawn(), 0u) << "over nothing, it is gone";
}

// The line of sight runs from the origin to z = 10. A renderer is faded if it crosses that line
// before the subject and allows it with its flag; scattered lamps are judged copy by copy.
TEST_F(RenderTest, WhatStandsBetweenTheEyeAndTheSubjectIsDrawnSeeThrough) {
  camera.subject = kForward * 10.f;
  const auto add = [&](const char* name, Vec3 at, bool fades) {
    Node::Create(name, {at}).Add<MeshRenderer>(mesh, material).fadesFromSight = fades;
  };
  add("Across", {0.f, 0.f, 5.f}, true);
  add("Aside", {2.f, 0.f, 5.f}, true);
  add("Beyond", {0.f, 0.f, 14.f}, true);
  add("AtTheLens", {0.f, 0.f, 0.6f}, true);
  add("Fixed", {0.f, 0.f, 6.f}, false);
  auto& lamps = Node::Create("Lamps").Add<InstancedRenderer>(mesh, material);
  lamps.fadesFromSight = true;
  for (const float x : {0.f, 2.5f}) lamps.Add({{x, 0.f, 8.f}});

  Gather();
  // Each solid one that stays: aside, beyond, fixed and the lamp off the line; the one at the lens is gone.
  size_t solid = 0;
  for (const MeshBatch& batch : queue.Solid()) solid += batch.instances.count;
  EXPECT_EQ(solid, 4u);
  ASSERT_EQ(queue.Blended().size(), 1u);
  // The one across and the lamp on the line, which share mesh and material and so a call.
  EXPECT_EQ(queue.Blended()[0].instances.count, 2u);
  for (const MeshInstance& instance : queue.Instances()) {
    if (instance.tint.a < 1.f) {
      EXPECT_FLOAT_EQ(instance.tint.a, Sight::kFaintest);
    }
  }

  camera.subject.reset();
  Gather();
  EXPECT_TRUE(queue.Blended().empty());
}

TEST_F(RenderTest, SeenThroughThingsFadeWholeAndDrawFromBackToFront) {
  camera.subject = kForward * 10.f;
  auto& body = Node::Create("Body", {{0.f, 0.f, 5.f}}).Add<MeshRenderer>(mesh, material);
  body.fadesFromSight = true;
  // Clear of the line by itself, but a part of the body, which stands across it.
  auto& wheel = Node::Create("Wheel", {{3.f, 0.f, 5.f}}).Add<MeshRenderer>(mesh, material);
  wheel.fadesFromSight = true;
  wheel.fadesWith = body;
  // Scattered copies: one near the eye but clear of the line, one across it behind the body.
  const MeshPtr post = Mesh::Create(Triangle());
  auto& posts = Node::Create("Posts").Add<InstancedRenderer>(post, material);
  posts.fadesFromSight = true;
  posts.Add({{2.f, 0.f, 3.f}});
  // Were the posts sorted by their nearest copy, 3 m away, this one would be drawn after the body
  // at 5 m and blend over it.
  posts.Add({{0.f, 0.f, 8.f}});

  Gather();
  ASSERT_EQ(queue.Solid().size(), 1u);
  EXPECT_EQ(queue.Solid()[0].mesh, post.get()) << "the copy clear of the line";
  ASSERT_EQ(queue.Blended().size(), 2u);
  EXPECT_EQ(queue.Blended()[0].mesh, post.get()) << "the far copy first";
  EXPECT_EQ(queue.Blended()[1].instances.count, 2u) << "the body and its wheel";
}

// In each case the bounds begin beyond the point looked at, so they cannot cover it: the near end
// of the car is at z = 3.05 - 2.25 = 0.8, against a subject at 0 or 0.05, and in the last case at
// 4.95 - 2.25 = 2.7.
TEST(Sight, WhatCannotHideTheSubjectStaysWhole) {
  const Bounds carAhead = Bounds::Around({0.f, 0.7f, 3.05f}, {1.8f, 1.4f, 4.5f});
  const struct {
    const char* what = "";
    Sight sight;
    Bounds bounds;
  } kCases[] = {
      {"a car that the chased bike rides up to", {{0.f, 2.f, -4.f}, {0.f, 1.f, 0.f}}, carAhead},
      {"a car just ahead in first person", {{0.f, 1.5f, 0.f}, {0.f, 1.5f, 0.05f}}, carAhead},
      {"a car beyond a wreck and its rider",
       {{0.f, 2.f, -6.f}, {0.f, 0.1f, 0.f}, 2.f},
       Bounds::Around({0.f, 0.7f, 4.95f}, {1.8f, 1.4f, 4.5f})},
  };
  for (const auto& [what, sight, bounds] : kCases) EXPECT_FLOAT_EQ(sight.OpacityOf(bounds), 1.f) << what;
}

// Each plain rectangle after the first may slip back under the textured ones drawn before it,
// since they lie at another x. That leaves one plain and one textured batch.
TEST(DrawList, ShapesJoinAnEarlierBatchUnlessSomethingLiesBetween) {
  const TexturePtr glyphs = Texture::Create({});
  DrawList list;
  list.Reset({100, 100});
  for (const float x : {0.f, 20.f, 40.f}) {
    list.AddRect({{x, 0}, {x + 10, 10}}, kWhite);
    list.AddRect({{x, 0}, {x + 10, 10}}, kWhite, {.texture = glyphs.get()});
  }
  EXPECT_EQ(list.Batches().size(), 2u);
  // This one overlaps the first textured rectangle, so joining the plain batch would put it
  // underneath; it needs a batch of its own on top.
  list.AddRect({{5, 5}, {8, 8}}, kWhite);
  EXPECT_EQ(list.Batches().size(), 3u);
}

TEST(Texture, TheUploadFreesThePixelsUnlessTheyAreKept) {
  for (const bool keep : {false, true}) {
    const TexturePtr texture = Texture::Create(Bitmap::Filled(4, 2, kWhite), {.keepPixels = keep});
    // Called by hand in place of a renderer, as no window is there to upload anything.
    texture->Uploaded();
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    if (keep) {
      EXPECT_EQ(texture->Pixels().At(3, 1), Rgba8(kWhite));
      texture->Edit().At(0, 0) = {};
    } else {
      EXPECT_THROW(texture->Pixels(), std::logic_error);
      EXPECT_THROW(texture->Edit(), std::logic_error);
    }
  }
}

TEST(Texture, AMaskFreesItsAlphaAsAPictureDoesAndHasNoColours) {
  for (const bool keep : {false, true}) {
    const TexturePtr mask = Texture::CreateMask(GreyBitmap::Filled(4, 2, 200), {.keepPixels = keep});
    // Asked before the upload, so it throws for want of colours and not because the memory was
    // freed.
    EXPECT_THROW(mask->Pixels(), std::logic_error);
    mask->Uploaded();
    EXPECT_EQ(mask->Width(), 4);
    EXPECT_EQ(mask->Height(), 2);
    if (keep) {
      EXPECT_EQ(mask->Alpha().At(3, 1), 200);
    } else {
      EXPECT_THROW(mask->Alpha(), std::logic_error);
      EXPECT_THROW(mask->EditAlpha(0, 1), std::logic_error);
    }
  }
}

// A mesh keeps its geometry after the upload unless DrawOnly was called. Counts and bounds must
// outlast the geometry in both cases: two parts of one triangle each, with 3 + 3 = 6 vertices.
TEST(Mesh, ADrawOnlyMeshFreesItsGeometryOnceUploadedAndKeepsItsMeasures) {
  MeshData quad;
  quad.vertices = {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {0, 1, 0}}};
  quad.indices = {0, 1, 2};
  for (const bool drawOnly : {false, true}) {
    const MeshPtr mesh = Mesh::FromParts(std::array{quad, quad});
    if (drawOnly) mesh->DrawOnly();
    mesh->Uploaded();
    EXPECT_EQ(mesh->TriangleCount(), 2);
    EXPECT_EQ(mesh->SubMeshes().size(), 2u);
    EXPECT_EQ(mesh->LocalBounds().max, Vec3(1, 1, 0));
    if (drawOnly) {
      EXPECT_THROW(mesh->Data(), std::logic_error);
    } else {
      EXPECT_EQ(mesh->Data().vertices.size(), 6u);
    }
  }
}

}  // namespace
}  // namespace ks::test
