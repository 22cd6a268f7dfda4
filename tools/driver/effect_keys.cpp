// What a named effect draws while it plays, so that a script can tell a coin's burst from a shower of discs
// that fly into the lens.
#include <map>

#include "bike/effects/vfx_manager.h"
#include "content/world/pickups.h"
#include "driver/command.h"
#include "driver/player.h"
#include "driver/player_bike.h"
#include "driver/watches.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"

namespace ks::driver {
namespace {

/// Where a coin that waits to be picked up hovers, above its origin.
constexpr Vec3 kCoinHover{0.f, 1.f, 0.f};

using bike::VFXManager;

/// The effect of that name in the scene's manager; null when there is none.
const VFXManager::VFXData* FindEffect(std::string_view name) {
  const Ref<VFXManager> manager = *VFXManager::instance;
  if (!manager) return nullptr;
  const auto found = std::ranges::find(manager->datas, name, &VFXManager::VFXData::name);
  return found == manager->datas.end() ? nullptr : found->get();
}

/// The particle systems that play it now: the one of a single effect, or every copy of a pooled one that is
/// out of its pool, each with the systems below it. With the inactive ones, also the copies that wait.
std::vector<Ref<ParticleSystem>> PlayingSystems(const VFXManager::VFXData& effect,
                                                Search search = Search::ActiveOnly) {
  if (const auto* pooled = dynamic_cast<const VFXManager::VFXDataPool*>(&effect)) {
    std::vector<Ref<ParticleSystem>> systems;
    for (const Ref<bike::ParticleReturnPool>& copy :
         (*VFXManager::instance)->GetNode().GetAllInChildren<bike::ParticleReturnPool>(search)) {
      if (copy->pool == &pooled->pool) {
        std::ranges::copy(copy->GetNode().GetAllInChildren<ParticleSystem>(search),
                          std::back_inserter(systems));
      }
    }
    return systems;
  }
  if (!effect.system) return {};
  return effect.system->GetNode().GetAllInChildren<ParticleSystem>(search);
}

/// Fails the line when the scene plays no effect of that name.
std::vector<Ref<ParticleSystem>> PlayingSystems(const std::string& name, Search search = Search::ActiveOnly) {
  const VFXManager::VFXData* effect = FindEffect(name);
  if (!effect) throw ScriptFailure(fmt::format("no effect \"{}\" plays in this scene", Shown(name)));
  return PlayingSystems(*effect, search);
}

int CountParticles(const std::string& name) {
  int count = 0;
  for (const Ref<ParticleSystem>& system : PlayingSystems(name)) count += system->ParticleCount();
  return count;
}

/// Metres across a model at scale 1: its greatest extent, which a tumbling copy shows face on.
float WidthOf(const Mesh& model) {
  const Vec3 size = model.LocalBounds().Size();
  return std::max({size.x, size.y, size.z});
}

/// Metres across a particle of size 1.
float WidthOfOne(const ParticleSystem& system) { return system.look.mesh ? WidthOf(*system.look.mesh) : 1.f; }

/// How large the largest of the effect's particles in view looks on the screen, against a coin that waits to
/// be picked up where the player's bike is: above 1, larger than the coins do as the rider reaches them. A
/// copy of a coin looks larger only when it is larger, or nearer the lens than the rider. None without a bike
/// or a camera in front of it; 0 when no particle is in view.
std::optional<float> LargestAgainstACoin(const std::vector<Ref<ParticleSystem>>& systems) {
  const Ref<Camera> camera = Camera::Main();
  const Ref<bike::BikeController> bike = FindPlayerBike();
  if (!camera || !bike) return std::nullopt;
  const float coinDepth = camera->WorldToViewportPoint(bike->GetNode().Position() + kCoinHover).z;
  if (coinDepth <= camera->nearClipPlane) return std::nullopt;
  const float coinLooks = WidthOf(*content::CoinMesh()) / coinDepth;
  float largest = 0.f;
  for (const Ref<ParticleSystem>& system : systems) {
    const Pose toWorld = system->SimulationToWorld();
    const float width = WidthOfOne(*system) * std::abs(toWorld.scale.x);
    for (const Particle& particle : system->Particles()) {
      const Vec3 seen = camera->WorldToViewportPoint(toWorld.TransformPoint(particle.position));
      const bool inView =
          seen.z > camera->nearClipPlane && seen.x >= 0.f && seen.x <= 1.f && seen.y >= 0.f && seen.y <= 1.f;
      if (inView) largest = std::max(largest, width * system->SizeNow(particle) / seen.z / coinLooks);
    }
  }
  return largest;
}

/// `effect.particles:NAME`: its live particles.
const Key kParticles("effect.particles:",
                     [](Player&, const std::string& name) { return ToText(CountParticles(name)); });

/// `effect.mesh:NAME`: `coin` when its particles are copies of the coin's own model, `other` for another
/// model, `none` for flat pictures.
const Key kMesh("effect.mesh:", [](Player&, const std::string& name) -> std::string {
  const std::vector<Ref<ParticleSystem>> systems = PlayingSystems(name, Search::IncludeInactive);
  if (systems.empty() || !systems.front()->look.mesh) return "none";
  return systems.front()->look.mesh == content::CoinMesh() ? "coin" : "other";
});

const Key kSize("effect.size:", [](Player&, const std::string& name) -> std::string {
  const std::optional<float> size = LargestAgainstACoin(PlayingSystems(name));
  return size ? FormatNumber(*size, "0.00") : "none";
});

/// The most that `effect.size:NAME` has been after a frame, by the name of the effect, since its watch began.
std::map<std::string, float, std::less<>>& Largest() {
  static std::map<std::string, float, std::less<>> largest;
  return largest;
}

const Key kLargest("effect.largest:", [](Player&, const std::string& name) -> std::string {
  const auto found = Largest().find(name);
  if (found == Largest().end()) throw ScriptFailure(fmt::format("no watch effect {} has begun", Shown(name)));
  return FormatNumber(found->second, "0.00");
});

}  // namespace

void WatchEffect(Player& player, const std::string& name) {
  PlayingSystems(name);
  Largest()[name] = 0.f;
  // After a relaunch, or in a scene without effects, there is nothing to see.
  player.afterFrame.Add([name] {
    const VFXManager::VFXData* effect = FindEffect(name);
    const std::optional<float> size = effect ? LargestAgainstACoin(PlayingSystems(*effect)) : std::nullopt;
    if (size) Largest()[name] = std::max(Largest()[name], *size);
  });
}

}  // namespace ks::driver
