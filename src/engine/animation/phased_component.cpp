/*
 * Runs enabled components phase by phase. Enabling appends a component to its phase's list,
 * disabling blanks its entry, and the next run of that phase sweeps out the blanks before it calls
 * the rest in order.
 */
#include "engine/animation/phased_component.h"

#include <vector>

#include "engine/core/log.h"

namespace ks::inline engine {

class PhaseRunner : public System {
 public:
  void Add(PhasedComponent& component) { ListOf(component.phase_).emplace_back(component); }
  /// Leaves a gap, because a phase may be running through the list.
  void Remove(PhasedComponent& component) {
    for (Ref<PhasedComponent>& entry : ListOf(component.phase_)) {
      if (entry == &component) entry = nullptr;
    }
  }

  void OnPhase(Phase phase) override {
    List& list = ListOf(phase);
    std::erase(list, nullptr);
    // By index, with the size read anew: a hook may enable another component, which can reallocate
    // the list and then runs in this same pass.
    for (size_t i = 0; i < list.size(); ++i) {
      if (PhasedComponent* component = list[i].Get()) Guarded("animation", [&] { component->OnPhase(); });
    }
  }

 private:
  using List = std::vector<Ref<PhasedComponent>>;

  List& ListOf(Phase phase) { return lists_[static_cast<size_t>(phase)]; }

  std::array<List, static_cast<size_t>(Phase::FrameEnd) + 1> lists_;
};

void PhasedComponent::OnEnable() { UseSystem<PhaseRunner>().Add(*this); }
void PhasedComponent::OnDisable() { UseSystem<PhaseRunner>().Remove(*this); }

}  // namespace ks::inline engine
