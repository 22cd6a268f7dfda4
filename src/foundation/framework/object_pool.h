#pragma once

#include <deque>
#include <vector>

#include "engine/engine.h"

namespace ks::foundation {

/// Keeps inactive instances of templates for reuse, under its own node. Only a template that was given a
/// pool with CreatePool is pooled; for any other, Spawn instantiates and Recycle destroys.
class ObjectPool : public Component {
 public:
  enum class StartupPoolMode { Awake, Start, CallManually };
  struct StartupPool {
    int size = 0;
    TemplateRef source;
  };
  using Nodes = std::vector<Ref<Node>>;

  StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
  std::vector<StartupPool> startupPools;

  /// The newest pool to wake; one is made in the active scene when there is none.
  static ObjectPool& Instance();

  static void CreateStartupPools();
  static void CreatePool(const TemplateRef& source, int initialPoolSize);

  /// Hands out the instance that has waited longest. Position and rotation are relative to `parent`.
  static Node& Spawn(const TemplateRef& source, Ref<Node> parent = {}, Vec3 position = kZero,
                     Rotation rotation = kIdentity);
  /// The node leaves its parent at once either way.
  static void Recycle(Node& object);
  static void Recycle(Node& object, const TemplateRef& source);
  static void RecycleAll(const TemplateRef& source);
  static void RecycleAll();

  static bool IsSpawned(const Node& object);
  static int CountPooled(const TemplateRef& source);
  static int CountSpawned(const TemplateRef& source);
  static int CountAllPooled();
  static void GetPooled(const TemplateRef& source, Nodes& list, bool appendList);
  static void GetSpawned(const TemplateRef& source, Nodes& list, bool appendList);
  /// The waiting instances whose names contain `name`.
  static Nodes GetPooledByName(std::string_view name);
  /// A moment later, destroys those instances and drops the pools of templates with such a name.
  static void RemovePooledByName(std::string name);

 private:
  struct Pool {
    TemplateRef source;
    std::deque<Ref<Node>> waiting;
  };
  struct Spawned {
    Ref<Node> object;
    TemplateRef source;
  };

  void OnWake() override;
  void OnStart() override;

  Pool* FindPool(const TemplateRef& source);
  std::vector<Spawned>::iterator FindSpawned(const Node& object);
  Routine IERemovePooledByName(std::string name);

  static inline Global<Ref<ObjectPool>> instance_;

  // Lists rather than maps keyed by address, so that they are walked in the same order on every run.
  std::vector<Pool> pooledObjects_;
  std::vector<Spawned> spawnedObjects_;
  bool startupPoolsCreated_ = false;
};

/// The pool's operations for code that holds a component rather than a node.
struct ObjectPoolExtensions {
  template <class T>
  static Ref<T> Spawn(const TemplateRef& source, Ref<Node> parent = {}, Vec3 position = kZero,
                      Rotation rotation = kIdentity) {
    return ObjectPool::Spawn(source, parent, position, rotation).Get<T>();
  }
  static void Recycle(Component& component) { ObjectPool::Recycle(component.GetNode()); }
  static bool IsSpawned(const Component& component) { return ObjectPool::IsSpawned(component.GetNode()); }
};

}  // namespace ks::foundation
