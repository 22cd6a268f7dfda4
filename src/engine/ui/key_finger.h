#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_rect.h"

namespace ks::inline engine {

/// Makes a held key a finger on the centre of this control. While something covers the control, that finger
/// touches nothing.
class KeyFinger final : public UiComponent {
 public:
  explicit KeyFinger(std::vector<std::string> names = {}) : keys(std::move(names)) {}

  std::vector<std::string> keys;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ks::inline engine
