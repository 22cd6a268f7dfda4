/*
 * Gives panels their off-screen positions and keeps separate lists of the screens and popups that
 * have been shown. UIAnim asks IsAnyShowing before a show, calls Remember when it begins and
 * Forget when it is destroyed. The lists are static, so they carry over when one manager replaces
 * another.
 */
#include "foundation/ui/ui_anim_manager.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"

namespace ks::foundation {

void UIAnimManager::OnWake() {
  if (instance) instance->GetNode().Destroy();
  instance = this;
}

Ref<Node> UIAnimManager::RootTransform() { return instance ? &instance->GetNode() : nullptr; }

Ref<UiRect> UIAnimManager::RootRectTransform() {
  return instance ? instance->GetNode().Get<UiRect>() : nullptr;
}

Ref<Node> UIAnimManager::SafeAreaTransform() {
  return instance ? RootTransform() : Scenes::FindNode("SafeArea");
}

Vec2 UIAnimManager::GetPosBy(const UiRect& rectTransform, MovePosition position) {
  const Ref<UiRect> root = RootRectTransform();
  if (!root) {
    Log::Error("[UIAnimaion] GetPosition: {} there is no root rectangle", rectTransform.GetNode().Name());
    return {};
  }
  // Half the root plus the panel's size times its pivot. A root of 1080 by 1920 and a centred
  // panel of 800 by 600 give 540 + 400 = 940 across and 960 + 300 = 1260 up, where the panel's
  // edge just touches the screen's.
  const Vec2 reach = root->Size() * 0.5f + rectTransform.Size() * rectTransform.Pivot();
  switch (position) {
    case MovePosition::ParentPosition: return root->AnchoredPosition();
    case MovePosition::TopScreenEdge: return {0.f, reach.y};
    case MovePosition::RightScreenEdge: return {reach.x, 0.f};
    case MovePosition::BottomScreenEdge: return {0.f, -reach.y};
    case MovePosition::LeftScreenEdge: return {-reach.x, 0.f};
  }
  Log::Warning("[UIAnimaion] This should not happen! GetPosBy went to the default setting!");
  return {};
}

RoutineHandle UIAnimManager::StartDoRoutine(Routine routine) {
  return instance ? instance->StartRoutine(std::move(routine)) : RoutineHandle();
}

UIAnimManager::Panels* UIAnimManager::RegistryOf(NavigationType navigation) {
  // A panel without a kind has no list: it is never remembered and never held back by another.
  if (navigation == NavigationType::None) return nullptr;
  return navigation == NavigationType::Screen ? &*screens_ : &*popups_;
}

bool UIAnimManager::IsAnyShowing(NavigationType navigation) {
  const Panels* panels = RegistryOf(navigation);
  // Only IsShowing counts. A panel that has arrived, or is leaving, does not block the next one.
  return panels && std::ranges::any_of(*panels, [](const Ref<UIAnim>& panel) {
           return panel && panel->Status() == UIAnimStatus::IsShowing;
         });
}

void UIAnimManager::Remember(UIAnim& panel) {
  Panels* panels = RegistryOf(panel.navigation);
  // A panel shown many times is listed once.
  if (panels && std::ranges::count(*panels, Ref(panel)) == 0) panels->emplace_back(panel);
}

void UIAnimManager::Forget(const UIAnim& panel) {
  // Searches both lists, as `navigation` is a public field and may have changed since the panel
  // was remembered. Empty entries are dropped on the way.
  for (Panels* panels : {&*screens_, &*popups_})
    std::erase_if(*panels, [&panel](const Ref<UIAnim>& entry) { return !entry || entry.Get() == &panel; });
}

}  // namespace ks::foundation
