#pragma once

#include <map>

#include "engine/core/pool.h"
#include "engine/engine.h"

namespace ks::inline engine {
class ParticleSystem;
}

namespace ks::bike {

/// Plays named effects at places in the world. An unknown name, or no manager, plays nothing.
class VFXManager : public Component {
 public:
  enum class VFXType { Single, Pool };

  /// Copies of an effect, each waiting inactive between plays.
  class ParticlePool : public Object {
   public:
    TemplateRef source;
    int maxSize = 5;

    void CreatePool(int defaultCapacity, Node& parent, bool playFirstTime);
    ParticleSystem& Get();
    void Release(ParticleSystem& copy);
    void Clear();

   private:
    ParticleSystem& CreateCopy(Node& parent);

    std::optional<engine::Pool<ParticleSystem>> pool_;
  };

  /// One particle system of the scene, which is moved to each place and emits there.
  class VFXData {
   public:
    virtual ~VFXData() = default;

    std::string name;
    VFXType type = VFXType::Single;
    Ref<ParticleSystem> system;
    bool playFirstTime = true;  ///< Warms it up when the manager starts.
    Ref<Node> parent;

    virtual void Initialize(Node& manager);
    virtual void Play(Vec3 pos, int count);
  };

  /// A whole copy of an effect for each play, whatever the count.
  class VFXDataPool : public VFXData {
   public:
    VFXDataPool() { type = VFXType::Pool; }

    TemplateRef source;
    int maxSize = 5;
    int defaultCapacity = 5;
    ParticlePool pool;

    void Initialize(Node& manager) override;
    void Play(Vec3 pos, int count) override;
  };

  static inline Global<Ref<VFXManager>> instance;

  std::vector<std::shared_ptr<VFXData>> datas;

  static void PlayVFX(std::string_view name, Vec3 pos, int count);
  static void Explosion(Vec3 pos) { PlayVFX("MotorExplosion", pos, 1); }
  static void CashCollect(Vec3 pos, int count) { PlayVFX("CashFx", pos, count); }
  static void CrateBreak(Vec3 pos) { PlayVFX("Crate_Break", pos, 1); }
  static void CrateSmallBreak(Vec3 pos) { PlayVFX("Crate_Small_Break", pos, 1); }

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;

  std::map<std::string, std::shared_ptr<VFXData>, std::less<>> dataDict_;
};

/// Hands a copy of an effect back to its pool when it has played out, or without one destroys it.
class ParticleReturnPool : public Component {
 public:
  Ref<ParticleSystem> particleSystem;
  Ref<VFXManager::ParticlePool> pool;

 private:
  void OnStart() override;
  void OnParticleSystemStopped();
};

/// Plays an effect where it stands, for buttons and animations to call.
class PlayVFXComponent : public Component {
 public:
  std::string vfxName;
  int count = 1;
  Vec3 pos;

  void Play() { VFXManager::PlayVFX(vfxName, pos = GetNode().Position(), count); }

 private:
  void OnStart() override { pos = GetNode().Position(); }
};

}  // namespace ks::bike
