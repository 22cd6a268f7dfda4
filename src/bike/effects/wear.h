#pragma once

#include "engine/core/curve.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"

/// How damage shows, on bikes and wrecks alike.
namespace ks::bike {

struct Rusting {
  std::string colorRustyName;  ///< The materials' property that holds the amount.
  Curve rustyCurve;
  std::vector<MaterialPtr> rustyMaterials;
  float rustyValue = 0.f;  ///< Unless forced, this amount is not written.

  /// Gives the materials the curve's amount at `wear`.
  void Rust(float wear, bool force) const {
    const float amount = Clamp01(rustyCurve.Evaluate(wear));
    if (!force && amount == rustyValue) return;
    for (const MaterialPtr& material : rustyMaterials) {
      if (material) material->SetFloat(colorRustyName, amount);
    }
  }
};

struct EngineSmoke {
  Ref<ParticleSystem> EngineHealthParticles;
  Curve emissionByHPCurve;
  int maxEmission = 30;  ///< Particles a second, where the curve is 1.

  void Smoke(float hpPercent) const {
    EngineHealthParticles->emission.rateOverTime =
        emissionByHPCurve.Evaluate(hpPercent) * static_cast<float>(maxEmission);
  }
};

}  // namespace ks::bike
