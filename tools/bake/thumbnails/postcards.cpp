/*
 * Replaces the studio's light with the island and its sky, then photographs the levels listed in
 * data/stages.json against that one shared scene. A level in Free mode gets the view of the whole
 * island; any other is instantiated, framed by ViewOf and destroyed before the next, so that
 * levels do not pile up in the pictures. The builders given to Shoot are empty because what they
 * would build already stands in the scene.
 */
#include "bake/thumbnails/postcards.h"

#include "content/city/layout.h"
#include "content/city/scenery_nodes.h"
#include "content/levels/level_parts.h"
#include "content/sky/sky.h"
#include "engine/core/assets.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "world/missions/mission_data_component.h"

namespace ks::bake {
namespace {

constexpr Vec2i kSize{640, 400};
constexpr float kFieldOfView = 50.f;
constexpr Framing kWholeIsland{{430.f, 130.f, -640.f}, {80.f, 20.f, -100.f}, kFieldOfView, kSize, true};

void BuildIsland(Node& root) {
  content::BuildSky(root.AddChild("Sky"));
  content::BuildSea(root.AddChild("Sea", {kUp * content::city::kSeaLevel}));
  content::city::AddRenderers(root.AddChild("Scenery"), content::city::MakeScenery());
}

/// The level's own choice, or else from above and behind its start.
Framing ViewOf(Node& level) {
  const Ref<Node> postcard = level.FindChild(content::kPostcardNode);
  const Pose start = level.Get<world::MissionDataComponent>()->GetPlayerPosition({});
  // Without a postcard node the eye is 5 m above and 10 m behind the start, and looks at a point 3
  // m up and 40 m ahead. With one, a subject one step along its forward axis is enough, since
  // Shoot uses only the direction between the two.
  const Vec3 eye = postcard ? postcard->Position() : start.TransformPoint({-1.f, 5.f, -10.f});
  const Vec3 subject = postcard ? eye + postcard->Forward() : start.TransformPoint({0.f, 3.f, 40.f});
  return {eye, subject, kFieldOfView, kSize, true};
}

}  // namespace

void ShootLevels(Photographer& photographer) {
  // Relies on the Environment that Photographer's constructor added, so a photographer must have
  // been made first.
  Scenes::Find<Environment>()->GetNode().DestroyNow();
  Instantiate("Island", BuildIsland);
  const Json stages = Assets::RequireJson("data/stages.json", [](const Json& json) { return json; });
  for (const Json& stage : stages["list"].Items()) {
    for (const Json& entry : stage["levels"].Items()) {
      const std::string& id = entry["id"].AsText();
      if (entry["mode"].AsText() == "Free") {
        photographer.Shoot(id, kWholeIsland, [](Node&) {});
      } else if (const TemplateRef source = Resources::Load<Template>(id)) {
        Node& level = Instantiate(source);
        photographer.Shoot(id, ViewOf(level), [](Node&) {});
        level.DestroyNow();
      }
    }
  }
}

}  // namespace ks::bake
