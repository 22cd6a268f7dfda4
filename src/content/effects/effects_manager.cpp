/*
 * Fills one VFXManager with named effects. Pooled effects each carry a template from which copies
 * are built, while the coin effect is a single live system under the root.
 */
#include "content/effects/effects_manager.h"

#include "bike/effects/vfx_manager.h"
#include "content/effects/particles.h"
#include "content/world/pickups.h"

namespace ks::content {

void BuildEffectsManager(Node& root) {
  using bike::VFXManager;
  // Far under the sea, where nobody sees the effects warm up.
  root.SetLocalPosition(kDown * 500.f);
  VFXManager& manager = root.Add<VFXManager>();
  const auto addPooled = [&manager](std::string_view name, Template::Builder build) {
    const auto effect = std::make_shared<VFXManager::VFXDataPool>();
    effect->name = name;
    // Takes its name from the effect, so the name has to be set first.
    effect->source = MakeTemplate(effect->name, std::move(build));
    effect->defaultCapacity = 2;
    manager.datas.push_back(effect);
  };
  addPooled("MotorExplosion", particles::Explosion);
  addPooled("Crate_Break", [](Node& node) { particles::Splinters(node, 1.2f); });
  addPooled("Crate_Small_Break", [](Node& node) { particles::Splinters(node, 0.7f); });
  addPooled(kNitroEffect, [](Node& node) { particles::Sparkle(node, Rgba::Hex(0x2fd2ff)); });

  // No template and no capacity here: Coins has a burst of zero, so a single system can give coins
  // whenever it is told to.
  const auto cash = std::make_shared<VFXManager::VFXData>();
  cash->name = "CashFx";
  cash->system = particles::Coins(root.AddChild(cash->name), CoinMesh());
  manager.datas.push_back(cash);
}

}  // namespace ks::content
