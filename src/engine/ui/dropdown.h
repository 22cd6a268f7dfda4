#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace ks::inline engine {

/// Shows one of its options, and a list of them all when tapped.
class Dropdown final : public Selectable {
 public:
  Ref<Text> caption;
  Ref<Node> list;        ///< Inactive while closed. Give it a Canvas, so that it lies over its neighbours.
  Ref<Node> itemParent;  ///< A layout inside the list.
  TemplateRef item;      ///< Holds a Toggle and a Text.
  Signal<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  /// Clamps, and raises the event on a change.
  void SetValue(int index);
  void Open();
  void Close();

 private:
  void OnPointerClick(const PointerData&) override;
  void OnDisable() override;
  void KeepListOnScreen();
  void ShowValue();

  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace ks::inline engine
