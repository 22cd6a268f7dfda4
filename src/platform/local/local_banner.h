#pragma once

#include "engine/scene/node.h"
#include "engine/ui/fwd.h"
#include "platform/local/ad_server.h"
#include "platform/mobile_ads.h"

namespace ks::platform {

/// The local phone's metrics never change, since the game caches them. They are mapped to the window when a
/// view is drawn.
inline constexpr float kLocalDeviceScale = 2.f;
inline constexpr int kLocalSafeWidth = 1280;

class LocalBanner final : public BannerView, public Object, public std::enable_shared_from_this<LocalBanner> {
 public:
  LocalBanner(AdServer& server, std::string unitId, AdSize size, AdPosition position);

  void Load(const AdRequest& request) override;
  void Show() override { SetHidden(false); }
  void Hide() override { SetHidden(true); }
  void Destroy() override;
  void SetPosition(AdPosition position) override;
  void SetPosition(Vec2i topLeft) override;
  Vec2 SizeInPixels() const override { return Vec2(size_.width, size_.height) * kLocalDeviceScale; }

 private:
  void OnAnswer(const std::optional<LoadAdError>& error);
  void SetHidden(bool isHidden);
  void Refresh();
  void Draw(Node& canvas);
  void PayAfter(float seconds);

  AdServer& server_;
  AdOrder order_;
  AdSize size_;
  Vec2 anchor_{0.5f};  ///< Its place between the edges of the safe area, y up.
  bool isLoaded_ = false;
  bool isHidden_ = false;
  bool isDestroyed_ = false;
  int appearances_ = 0;  ///< Rises when it comes or goes, which ends the payments that were under way.
  Ref<Node> view_;
  Ref<UiRect> box_;
};

}  // namespace ks::platform
