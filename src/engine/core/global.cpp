#include "engine/core/global.h"

namespace ks::inline engine {
namespace {

const GlobalBase* newest = nullptr;

}  // namespace

void GlobalBase::Adopt(void* value, void (*destroy)(void*)) const {
  value_ = value;
  destroy_ = destroy;
  older_ = std::exchange(newest, this);
}

void GlobalBase::ResetAll() {
  // A destructor may use a value that is already gone. That makes it anew, and the loop takes it next.
  while (const GlobalBase* global = newest) {
    newest = global->older_;
    global->destroy_(global->value_);
    global->value_ = nullptr;
  }
}

}  // namespace ks::inline engine
