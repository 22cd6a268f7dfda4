#pragma once

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "platform/local/settings.h"
#include "platform/phone.h"

namespace ks::platform {

class LocalPhone final : public Phone {
 public:
  explicit LocalPhone(const LocalSettings& settings) : settings_(settings) {}

  PhoneKind Kind() const override { return settings_.phone; }
  int SystemMemoryMb() const override { return settings_.systemMemoryMb; }
  int GraphicsMemoryMb() const override { return settings_.graphicsMemoryMb; }
  Reachability Network() const override { return settings_.network; }
  /// Made from where the data folder is, so it says nothing about the machine and needs no storing.
  std::string UniqueId() override {
    return fmt::format("{:016x}", std::hash<std::string>()(Engine::Settings().dataFolder));
  }
  void OpenUrl(const std::string& url) override { Log::Info("[Phone] open {}", url); }

 private:
  const LocalSettings& settings_;
};

}  // namespace ks::platform
