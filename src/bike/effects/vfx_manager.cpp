/*
 * Plays effects by name, either by moving one particle system about and emitting from it, or by
 * taking a copy from a pool. The manager fills its dictionary on starting, and until then no name
 * is found. A pooled copy carries a `ParticleReturnPool`, which gives it back when its particles
 * stop.
 */
#include "bike/effects/vfx_manager.h"

#include "engine/render/particle_system.h"

namespace ks::bike {

void VFXManager::OnStart() {
  dataDict_.clear();
  for (const std::shared_ptr<VFXData>& data : datas) {
    data->Initialize(GetNode());
    // On a duplicate name the first entry stays, and the later one cannot be reached by name.
    const bool nameIsUnique = dataDict_.emplace(data->name, data).second;
    KS_ASSERT(nameIsUnique);
  }
}

void VFXManager::PlayVFX(std::string_view name, Vec3 pos, int count) {
  // A count of zero also silences pooled effects, although they otherwise ignore the count.
  if (!instance || name.empty() || count <= 0) return;
  if (const auto found = instance->dataDict_.find(name); found != instance->dataDict_.end())
    found->second->Play(pos, count);
}

void VFXManager::VFXData::Initialize(Node& manager) {
  parent = manager;
  // A pooled entry needs no `system`, since its own `Play` uses the copies.
  if (playFirstTime && system) system->Play();
}

void VFXManager::VFXData::Play(Vec3 pos, int count) {
  system->GetNode().SetPosition(pos);
  system->Emit(count);
}

void VFXManager::VFXDataPool::Initialize(Node& manager) {
  VFXData::Initialize(manager);
  // The source and size must be in place before `CreatePool`, which reads them and may make copies
  // at once.
  pool.source = source;
  pool.maxSize = maxSize;
  pool.CreatePool(defaultCapacity, manager, playFirstTime);
}

void VFXManager::VFXDataPool::Play(Vec3 pos, int) {
  ParticleSystem& copy = pool.Get();
  copy.GetNode().SetPosition(pos);
  copy.Play();
}

void VFXManager::ParticlePool::CreatePool(int defaultCapacity, Node& parent, bool playFirstTime) {
  // The hook and each copy's returner point back to this object, so it must stay where it is once
  // the pool is made.
  pool_.emplace(
      engine::Pool<ParticleSystem>::Hooks{
          .create = [this, parent = Ref(parent)]() -> ParticleSystem& { return CreateCopy(*parent); },
          .take = [](ParticleSystem& copy) { copy.GetNode().SetActive(true); },
          .give = [](ParticleSystem& copy) { copy.GetNode().SetActive(false); },
          .discard = [](ParticleSystem& copy) { copy.GetNode().Destroy(); }},
      defaultCapacity, maxSize);
  // Takes the copies without giving any back in between, so that a capacity of 5 warms up several
  // copies and not the same one 5 times.
  for (int i = 0; playFirstTime && i < defaultCapacity; ++i) Get().Play();
}

ParticleSystem& VFXManager::ParticlePool::CreateCopy(Node& parent) {
  Node& copy = Instantiate(source, {.parent = parent});
  ParticleReturnPool& returner = copy.GetOrAdd<ParticleReturnPool>();
  returner.particleSystem = copy.Get<ParticleSystem>();
  // A template that plays by itself would otherwise bring its first particles along.
  returner.particleSystem->Stop(true, ParticleStop::StopEmittingAndClear);
  returner.pool = this;
  return *returner.particleSystem;
}

// NOLINTBEGIN(bugprone-unchecked-optional-access): value() throws for a pool that was never made.
ParticleSystem& VFXManager::ParticlePool::Get() { return pool_.value().Get(); }
void VFXManager::ParticlePool::Release(ParticleSystem& copy) { pool_.value().Release(copy); }
void VFXManager::ParticlePool::Clear() { pool_.value().Clear(); }
// NOLINTEND(bugprone-unchecked-optional-access)

void ParticleReturnPool::OnStart() {
  particleSystem = GetNode().Get<ParticleSystem>();
  particleSystem->onStopped.Add(this, &ParticleReturnPool::OnParticleSystemStopped);
  // A looping system would never stop by itself, and its copy would never get back to the pool.
  particleSystem->main.loop = false;
}

void ParticleReturnPool::OnParticleSystemStopped() {
  if (pool) {
    pool->Release(*particleSystem);
  } else {
    GetNode().Destroy();
  }
}

}  // namespace ks::bike
