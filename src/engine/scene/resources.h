#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace ks::inline engine {

/// Shared assets, keyed by type and case-sensitive path, made on first use and then cached.
class Resources {
 public:
  template <class T>
  static void Register(std::string_view path, std::function<std::shared_ptr<T>()> make) {
    AddMaker(typeid(T), path, std::move(make), true);
  }
  /// The same, but made anew by each `Load` and kept only by whoever holds it: for big things shown one at a
  /// time, such as whole-screen pictures, which a cache would hold for the rest of the run.
  template <class T>
  static void RegisterUncached(std::string_view path, std::function<std::shared_ptr<T>()> make) {
    AddMaker(typeid(T), path, std::move(make), false);
  }
  /// A source for paths that nobody registered, such as a folder of baked files. It gives null to pass.
  template <class T>
  static void AddLoader(std::function<std::shared_ptr<T>(std::string_view path)> load) {
    AddFallback(typeid(T), std::move(load));
  }

  /// Null when there is no such resource.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T), path));
  }
  /// What `make()` gave the first time that this path was asked for. Content builders share meshes,
  /// materials and templates this way.
  template <class T, class Make>
  static std::shared_ptr<T> Cached(std::string_view path, Make&& make) {
    if (auto found = Lookup(typeid(T), path)) return std::static_pointer_cast<T>(found);
    std::shared_ptr<T> made = make();
    Store(typeid(T), path, made);
    return made;
  }

  /// Drops whatever only the cache still holds.
  static void UnloadUnused();

 private:
  using Any = std::shared_ptr<void>;
  static void AddMaker(std::type_index type, std::string_view path, std::function<Any()> make, bool cached);
  static void AddFallback(std::type_index type, std::function<Any(std::string_view)> load);
  static Any Fetch(std::type_index type, std::string_view path);
  static Any Lookup(std::type_index type, std::string_view path);
  static void Store(std::type_index type, std::string_view path, Any value);
};

}  // namespace ks::inline engine
