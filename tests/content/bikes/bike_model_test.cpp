/*
 * Checks that a mesh leads back to the bike it was built for, whether that bike is shown whole or
 * as a wreck.
 */
#include "content/bikes/bike_model.h"

#include "content/bikes/show_bike.h"
#include "content/content.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace ks::test {
namespace {

class BikeModelTest : public EngineTest {
 protected:
  BikeModelTest() { content::RegisterAll(); }
};

// The thumbnail baker leans on this to keep every bike out of the swatches.
TEST_F(BikeModelTest, TellsABikesModelFromAnyOtherMesh) {
  const content::BikeModel shown = content::AddShowBike("ironclad", Node::Create("Show"));
  const content::WreckModel wreck = content::AddWreckModel("stiletto", Node::Create("Wreck"));
  Node& wheel = Node::Create("Wheel");
  content::AddBareWheel(wheel);

  EXPECT_EQ(content::BikeOfModel(*shown.renderer->mesh), "ironclad");
  // The far mesh is a separate one and must be known as well, or a distant bike would go
  // unrecognised.
  EXPECT_EQ(content::BikeOfModel(*shown.renderer->farMesh), "ironclad");
  EXPECT_EQ(content::BikeOfModel(*wreck.renderer->mesh), "stiletto");
  // A wheel on its own belongs to no bike.
  EXPECT_EQ(content::BikeOfModel(*wheel.Get<MeshRenderer>()->mesh), "");
}

}  // namespace
}  // namespace ks::test
