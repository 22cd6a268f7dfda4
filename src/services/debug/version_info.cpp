#include "services/debug/version_info.h"

#include "data/hub/data_manager.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/debug/debug_mode.h"

namespace ks::services {

void VersionInfo::OnWake() {
  if (!button) button = GetNode().Get<Button>();
  button->onClick.Add(this, [] {
    DebugMode::SetCount(DebugMode::Count() + 1);
    Log::Info("VersionInfo {} click", DebugMode::Count());
  });
  data::DataManager::OnLoaded->Add(this, &VersionInfo::UpdateVersionInfo);
}

void VersionInfo::OnDisable() { DebugMode::SetCount(0); }

void VersionInfo::SetText(std::string text) {
  if (!version) version = GetNode().Get<Text>();
  if (version) version->SetText(std::move(text));
}

void VersionInfo::UpdateVersionInfo() {
  if (version)
    SetText(fmt::format("VERSION {} [{}]", Engine::Settings().version, data::DataManager::BundleVersion()));
}

}  // namespace ks::services
