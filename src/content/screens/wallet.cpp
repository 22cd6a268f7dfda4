/*
 * Builds the cash counter and its burst of coins, then gives the currency manager the label, the
 * target and the particles. The counter sits inside the safe area, while the coins are drawn in a
 * box of their own directly under the canvas.
 */
#include "content/screens/shared_screens.h"
#include "content/theme/theme.h"
#include "data/currency_manager.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/particle_graphic.h"
#include "foundation/helpers/particle_lock_at.h"
#include "foundation/ui/safe_area.h"

namespace ks::content {
namespace {

using namespace theme;

/// Over the screens and their popups, where most cash is earned and spent.
constexpr int kWalletOrder = 600;

foundation::ParticleLockAt& AddFlyingCoins(Node& root) {
  Node& emitter = root.AddChild("FlyingCoins");
  auto& coins = emitter.Add<ParticleSystem>();
  // Neither loops nor plays when enabled, so no coin flies until something starts it. Real time
  // keeps the coins moving while the game clock is stopped.
  coins.main = {.duration = 0.2f,
                .loop = false,
                .playOnEnable = false,
                .startLifetime = 0.9f,
                .startSpeed = {2.f, 6.f},
                .startSize = {0.5f, 0.7f},
                .startRotation = {-30.f, 30.f},
                .drag = 3.f,
                .useRealTime = true};
  // Three bursts give 5 + 4 + 3 = 12 coins. The last comes at 0.14, within the 0.2 duration; keep
  // later ones inside it too, since the system does not loop.
  coins.emission.bursts = {{0.f, 5}, {0.07f, 4}, {0.14f, 3}};
  coins.shape = {.kind = EmitterKind::Circle, .radius = 0.2f};
  coins.look.overlay = true;

  auto& picture = Box(root, "Coins").Add<ParticleGraphic>();
  picture.system = coins;
  picture.sprite = SpriteNamed("coin");
  auto& homing = emitter.Add<foundation::ParticleLockAt>();
  homing.lockAtTime = 0.55f;
  return homing;
}

}  // namespace

void BuildWallet(Node& root) {
  ScreenCanvas(root, kWalletOrder);
  Node& safeArea = Box(root, "WalletArea");
  safeArea.Add<foundation::SafeArea>();

  auto& manager = root.Add<data::CurrencyManager>();
  Text& amount = CoinChip(safeArea, "Wallet", TopRight(156, 40, 280, 72));
  manager.softLabel = amount;
  // The chip's builder returns its text, so the chip's node is found by the name given two lines
  // up; the two must match.
  Node& wallet = *safeArea.FindChild("Wallet");
  wallet.Add<KeepClear>();  // Signs in the world fade under it.
  // A child of the chip, so that the target moves with it when the safe area shifts.
  manager.softFXPos = Box(wallet, "CoinTarget", Left(0, 0, 72, 72));
  manager.softParticle = AddFlyingCoins(root);
}

}  // namespace ks::content
