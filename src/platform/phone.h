#pragma once

#include <string>

#include "engine/core/enum.h"

namespace ks::platform {

KS_ENUM(PhoneKind, Android, IPhone);

KS_ENUM(Reachability, None, Carrier, LocalNetwork);

/// What the device says about itself. Its safe area comes through the engine's Screen.
class Phone {
 public:
  virtual ~Phone() = default;

  virtual PhoneKind Kind() const = 0;
  virtual int SystemMemoryMb() const = 0;
  virtual int GraphicsMemoryMb() const = 0;
  /// Which network is up. Nothing is sent to find out whether it leads anywhere.
  virtual Reachability Network() const = 0;
  /// The same on every launch of this install.
  virtual std::string UniqueId() = 0;
  /// In the system's browser.
  virtual void OpenUrl(const std::string& url) = 0;

  bool IsAndroid() const { return Kind() == PhoneKind::Android; }
  bool IsConnected() const { return Network() != Reachability::None; }
};

}  // namespace ks::platform
