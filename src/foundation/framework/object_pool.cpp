/*
 * Moves instances between two records: a pool's `waiting` queue and the list of spawned objects,
 * which remembers the template each one came from. Spawn takes from the queue and adds to the
 * list; Recycle does the reverse and parks the node, inactive, under the pool's own node. The
 * static functions reach this state through Instance(). Nodes may be destroyed elsewhere in the
 * meantime, so references are checked before an instance is reused.
 */
#include "foundation/framework/object_pool.h"

#include <algorithm>

namespace ks::foundation {
namespace {

constexpr float kRemoveDelay = 0.05f;

// Skips instances that were destroyed while they waited. From a queue of {gone, gone, A, B} it
// returns A and leaves B; from an empty queue it returns null.
Ref<Node> TakeOldest(std::deque<Ref<Node>>& waiting) {
  Ref<Node> oldest;
  while (!oldest && !waiting.empty()) {
    oldest = waiting.front();
    waiting.pop_front();
  }
  return oldest;
}

}  // namespace

ObjectPool& ObjectPool::Instance() {
  return instance_ ? **instance_ : Node::Create("ObjectPool").Add<ObjectPool>();
}

void ObjectPool::OnWake() {
  // Has to come before CreateStartupPools, which works on whatever Instance() returns and not on
  // this object.
  instance_ = this;
  if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::OnStart() {
  if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  ObjectPool& self = Instance();
  // The flag is set before the pools are made, so startup pools are created at most once per
  // ObjectPool, whether by its mode or by hand.
  if (std::exchange(self.startupPoolsCreated_, true)) return;
  for (const StartupPool& entry : self.startupPools) CreatePool(entry.source, entry.size);
}

void ObjectPool::CreatePool(const TemplateRef& source, int initialPoolSize) {
  ObjectPool& self = Instance();
  // A second call for the same template changes nothing: after sizes 5 and then 10, the pool still
  // has the 5 instances it began with.
  if (!source || self.FindPool(source)) return;
  Pool pool{source};
  for (int i = 0; i < initialPoolSize; ++i)
    pool.waiting.emplace_back(Instantiate(source, {.parent = self.GetNode(), .active = false}));
  self.pooledObjects_.push_back(std::move(pool));
}

Node& ObjectPool::Spawn(const TemplateRef& source, Ref<Node> parent, Vec3 position, Rotation rotation) {
  ObjectPool& self = Instance();
  Pool* pool = self.FindPool(source);
  Ref<Node> object = pool ? TakeOldest(pool->waiting) : nullptr;
  // Also covers a pool that has run dry, which is how pools grow: with a size of 2, three spawns
  // make one extra instance, and once all are recycled three are waiting.
  if (!object) object = Instantiate(source, {.parent = parent, .active = false});
  if (pool) {
    // Forgets instances that were destroyed without being recycled, so that their records don't
    // pile up.
    std::erase_if(self.spawnedObjects_, [](const Spawned& spawned) { return !spawned.object; });
    self.spawnedObjects_.push_back({object, source});
  }
  object->SetParent(parent, Keep::LocalPose);
  // The scale is reset to one as well, whatever the template or the last user had set. The pose is
  // applied while the node is still inactive, so it is in place on activation.
  object->SetLocalPose({position, rotation, kOne});
  object->SetActive(true);
  return *object;
}

void ObjectPool::Recycle(Node& object) {
  ObjectPool& self = Instance();
  if (const auto spawned = self.FindSpawned(object); spawned != self.spawnedObjects_.end()) {
    // The template is copied because the other overload erases the record that `spawned` points
    // to.
    Recycle(object, TemplateRef(spawned->source));
  } else {
    object.SetParent(self.GetNode());
    object.Destroy();
  }
}

void ObjectPool::Recycle(Node& object, const TemplateRef& source) {
  ObjectPool& self = Instance();
  if (Pool* pool = self.FindPool(source)) pool->waiting.emplace_back(object);
  if (const auto spawned = self.FindSpawned(object); spawned != self.spawnedObjects_.end())
    self.spawnedObjects_.erase(spawned);
  object.SetParent(self.GetNode());
  object.SetActive(false);
}

void ObjectPool::RecycleAll(const TemplateRef& source) {
  Nodes spawned;
  // Works on a copied list, since each Recycle erases from `spawnedObjects_`.
  GetSpawned(source, spawned, false);
  for (const Ref<Node>& object : spawned) {
    if (object) Recycle(*object);
  }
}

void ObjectPool::RecycleAll() {
  // The temporary copy lives as long as the loop and keeps it valid while Recycle changes the
  // original.
  for (const Spawned& spawned : std::vector(Instance().spawnedObjects_)) {
    if (spawned.object) Recycle(*spawned.object);
  }
}

bool ObjectPool::IsSpawned(const Node& object) {
  ObjectPool& self = Instance();
  return self.FindSpawned(object) != self.spawnedObjects_.end();
}

int ObjectPool::CountPooled(const TemplateRef& source) {
  const Pool* pool = Instance().FindPool(source);
  return pool ? static_cast<int>(pool->waiting.size()) : 0;
}

int ObjectPool::CountSpawned(const TemplateRef& source) {
  return static_cast<int>(std::ranges::count_if(Instance().spawnedObjects_, [&](const Spawned& spawned) {
    // Records of destroyed instances stay until the next pooled Spawn, so they are left out of the
    // count here.
    return spawned.object && spawned.source == source;
  }));
}

int ObjectPool::CountAllPooled() {
  size_t count = 0;
  for (const Pool& pool : Instance().pooledObjects_) count += pool.waiting.size();
  return static_cast<int>(count);
}

void ObjectPool::GetPooled(const TemplateRef& source, Nodes& list, bool appendList) {
  if (!appendList) list.clear();
  if (const Pool* pool = Instance().FindPool(source))
    list.insert(list.end(), pool->waiting.begin(), pool->waiting.end());
}

void ObjectPool::GetSpawned(const TemplateRef& source, Nodes& list, bool appendList) {
  if (!appendList) list.clear();
  for (const Spawned& spawned : Instance().spawnedObjects_) {
    if (spawned.object && spawned.source == source) list.push_back(spawned.object);
  }
}

ObjectPool::Nodes ObjectPool::GetPooledByName(std::string_view name) {
  // Searches the children of the pool's node, where waiting instances are parked, and not the
  // queues.
  Nodes found = Instance().GetNode().CopyChildren();
  std::erase_if(found, [name](const Ref<Node>& object) { return !Contains(object->Name(), name); });
  return found;
}

void ObjectPool::RemovePooledByName(std::string name) {
  ObjectPool& self = Instance();
  self.StartRoutine(self.IERemovePooledByName(std::move(name)));
}

// Takes the name by value, because a reference could outlive its string while the coroutine is
// suspended.
Routine ObjectPool::IERemovePooledByName(std::string name) {
  co_await Seconds(kRemoveDelay);
  const Nodes objects = GetPooledByName(name);
  for (const Ref<Node>& object : objects) {
    object->SetParent(nullptr);
    object->Destroy();
  }
  // Pools go by the template's name, while the instances above went by their own. Later spawns of
  // such a template are plain instantiations until CreatePool is called for it again.
  const size_t pools = std::erase_if(
      pooledObjects_, [&name](const Pool& pool) { return Contains(pool.source->Name(), name); });
  Log::Info("--RemovePooledByName '{}' realObj: {}   poolObj: {}", name, objects.size(), pools);
}

// The pointer holds only until `pooledObjects_` next gains or loses a pool.
ObjectPool::Pool* ObjectPool::FindPool(const TemplateRef& source) {
  const auto pool = std::ranges::find(pooledObjects_, source, &Pool::source);
  return pool == pooledObjects_.end() ? nullptr : &*pool;
}

std::vector<ObjectPool::Spawned>::iterator ObjectPool::FindSpawned(const Node& object) {
  return std::ranges::find_if(spawnedObjects_,
                              [&](const Spawned& spawned) { return spawned.object.Get() == &object; });
}

}  // namespace ks::foundation
