/*
 * Enrols the control among the router's key fingers for as long as it is enabled.
 */
#include "engine/ui/key_finger.h"

#include "engine/ui/ui_system.h"

namespace ks::inline engine {

void KeyFinger::OnEnable() { UseSystem<UiSystem>().router.keyFingers.emplace_back(this); }
void KeyFinger::OnDisable() { std::erase(UseSystem<UiSystem>().router.keyFingers, this); }

}  // namespace ks::inline engine
