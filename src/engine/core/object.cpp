/*
 * Gives each object a generation counter from a shared pool. Handles copy the counter's address
 * and value, and compare the two to learn whether the object still exists. Ending a lifetime
 * raises the counter, so those copies stop matching at once.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/type_name.h"

namespace ks::inline engine {
namespace {

/// Counters are reused but never freed, so a handle may look at its own however long ago its object died.
struct CounterPool {
  // Growing a deque at its end moves no element, so pointers to counters stay valid.
  std::deque<uint32_t> counters;
  std::vector<uint32_t*> unused;
};

CounterPool& Pool() {
  // Never deleted, so objects destroyed at program exit can still return their counters.
  static CounterPool* const pool = new CounterPool;
  return *pool;
}

}  // namespace

Object::Object() {
  CounterPool& pool = Pool();
  if (pool.unused.empty()) pool.unused.push_back(&pool.counters.emplace_back(0));
  lifetime_.counter_ = pool.unused.back();
  lifetime_.generation_ = *lifetime_.counter_;
  pool.unused.pop_back();
}

Object::~Object() { EndLifetime(); }

void Object::EndLifetime() {
  // The destructor arrives here again after an early end; returning the counter twice would let
  // two objects share it.
  if (!lifetime_.IsAlive()) return;
  auto* counter = const_cast<uint32_t*>(lifetime_.counter_);
  ++*counter;
  Pool().unused.push_back(counter);
}

std::string ReadableTypeName(const char* mangled) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : mangled;
}

void ThrowMissingObject(const char* mangledPointerType) {
  std::string type = ReadableTypeName(mangledPointerType);
  if (type.ends_with('*')) type.pop_back();
  throw std::logic_error("a missing or destroyed " + type + " was used");
}

}  // namespace ks::inline engine
