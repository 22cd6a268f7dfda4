#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::services {

/// The version label, whose taps DebugMode counts.
class VersionInfo : public Component {
 public:
  Ref<Text> version;
  Ref<Button> button;  ///< The node's own when not set.

  void SetText(std::string text);
  void UpdateVersionInfo();

 private:
  void OnWake() override;
  void OnStart() override { UpdateVersionInfo(); }
  void OnDisable() override;
};

}  // namespace ks::services
