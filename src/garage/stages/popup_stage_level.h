#pragma once

#include "engine/ui/toggle.h"
#include "foundation/ui/ui_anim.h"
#include "garage/stages/ui_select_stage_level.h"
#include "garage/strip.h"

namespace ks::garage {

/// The track list: a carousel of every level, filtered by a row of tabs.
class PopupStageLevel : public Component, public Strip, public EdgeEffect {
 public:
  static inline Global<Ref<PopupStageLevel>> instance;

  Ref<foundation::UIAnim> anim;  ///< The one on its node, when unset.
  bool showTab = true;           ///< Without the tabs, every mode is listed.
  TemplateRef uiSelectLevel;
  Ref<Node> uiBlankLevel, uiComingLevel;
  Ref<Node> initTransform;  ///< Where the cells go.
  Ref<ToggleGroup> toggleGroup;
  Ref<Toggle> timeToggle, trialToggle, destroyToggle, jumpToggle, pvpToggle, allToggle;  ///< Each optional.
  std::vector<Ref<UISelectStageLevel>> uiList;

  static void Show(Callback onShowStart = {}, Callback onShowCompelte = {});
  static void Hide(Callback onHide = {});

  /// The filter, which is kept in the preferences. Reading it also shows or hides the tabs.
  garage::GameMode GameMode();
  void SetGameMode(garage::GameMode mode);
  void InitData();
  void FillData();

 private:
  using Tabs = std::array<std::pair<Ref<Toggle>, garage::GameMode>, 6>;

  void OnWake() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  Tabs ListTabs() const;
};

}  // namespace ks::garage
