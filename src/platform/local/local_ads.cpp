/*
 * Implements the mobile and native ad interfaces on top of a shared AdServer, which decides the
 * outcome of each load, while the code here turns that outcome into ad objects. App state changes,
 * clicks and native payments are handed to Pump instead of being raised directly. The server is
 * held by reference, so it must outlive these services.
 */
#include "platform/local/local_ads.h"

#include "engine/ui/button.h"
#include "platform/local/local_banner.h"
#include "platform/local/local_full_screen_ad.h"
#include "platform/local/pump.h"

namespace ks::platform {
namespace {

constexpr float kStartTime = 0.1f;
constexpr float kNativePayment = 1.f;

struct AppStateWatch : System {
  Signal<AppState> onChanged;

  void OnPhase(Phase) override {}
  void OnApplicationPause(bool paused) override {
    onChanged(paused ? AppState::Background : AppState::Foreground);
  }
};

// Usable until Destroy ends its lifetime, after which Register refuses. The loader is held weakly,
// so an ad does not keep it alive, and a click after the loader is gone is ignored.
class LocalNativeAd final : public NativeAd, public Object {
 public:
  LocalNativeAd(NativeAssets assets, bool refusesWidgets, std::weak_ptr<NativeAdLoader> loader)
      : assets_(std::move(assets)), refusesWidgets_(refusesWidgets), loader_(std::move(loader)) {}

  const NativeAssets& Assets() const override { return assets_; }
  void Destroy() override { EndLifetime(); }

  bool Register(NativePart, Node& widget) override {
    // Refuses before touching the widget, so a refused one gets no button or click handler.
    if (refusesWidgets_ || !GetLifetime().IsAlive()) return false;
    widget.GetOrAdd<Button>().onClick.Add(this, [this] { Pump::After(this, 0.f, [this] { RaiseClick(); }); });
    // Only the first successful registration schedules the payment: an ad that registers a
    // headline, an image and a button is paid for once.
    if (!std::exchange(isRegistered_, true))
      Pump::After(this, kNativePayment, [this] { onPaid(AdServer::ValueOf(AdFormat::Native)); });
    return true;
  }

 private:
  void RaiseClick() const {
    if (const auto loader = loader_.lock()) loader->onClicked();
  }

  NativeAssets assets_;
  bool refusesWidgets_;
  std::weak_ptr<NativeAdLoader> loader_;
  bool isRegistered_ = false;
};

}  // namespace

LocalMobileAds::LocalMobileAds(AdServer& server) : server_(server) {
  UseSystem<AppStateWatch>().onChanged.Add(
      this, [this](AppState state) { Pump::After(this, 0.f, [this, state] { onAppStateChanged(state); }); });
}

void LocalMobileAds::Initialize(std::function<void(std::optional<InitializationStatus>)> onDone) {
  Pump::After(this, kStartTime, [onDone] { onDone(InitializationStatus{{"Local", AdapterState::Ready}}); });
}

void LocalMobileAds::LoadFullScreen(AdFormat format, const std::string& unitId, const AdRequest&,
                                    LoadCallback onDone) {
  const AdOrder order{format, unitId};
  // The order is captured by value, because the answer can come after this function has returned.
  // On an error the callback gets a null ad together with the reason.
  server_.Load(order, [this, order, onDone](const std::optional<LoadAdError>& error) {
    onDone(error ? nullptr : std::make_shared<LocalFullScreenAd>(server_, order), error);
  });
}

BannerViewRef LocalMobileAds::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
  return std::make_shared<LocalBanner>(server_, unitId, size, position);
}

AdSize LocalMobileAds::AnchoredAdaptiveSize() const { return {kLocalSafeWidth, kBannerSize.height}; }

float LocalMobileAds::DeviceScale() const { return kLocalDeviceScale; }

float LocalMobileAds::DeviceSafeWidth() const { return kLocalSafeWidth; }

// Needs to be owned by a shared_ptr, as CreateLoader arranges, for shared_from_this to work. The
// service is held by reference and must outlive the loader, pending loads included.
class LocalNativeAds::Loader final : public NativeAdLoader, public std::enable_shared_from_this<Loader> {
 public:
  Loader(LocalNativeAds& service, std::string unitId)
      : service_(service), order_{AdFormat::Native, std::move(unitId)} {}

  void Load(const AdRequest&) override {
    // Capturing self keeps the loader alive until the answer, even if the caller has let go of it.
    service_.server_.Load(order_, [self = shared_from_this()](const std::optional<LoadAdError>& error) {
      error ? self->onFailedToLoad(*error) : self->onLoaded(self->MakeAd());
    });
  }

 private:
  NativeAdRef MakeAd() {
    // The counter belongs to the service, so the serials run on across all its loaders.
    const int serial = service_.served_++;
    const auto look = AdLook::Find();
    NativeAssets assets = look ? look->MakeNative(serial) : NativeAssets{};
    // Odd serials, such as 1 and 3, keep only the headline, the call to action and the images;
    // even ones keep everything. Users of the ads thus also meet some with parts left out.
    if (serial % 2 == 1) {
      NativeAssets sparse;
      sparse.headline = assets.headline;
      sparse.callToAction = assets.callToAction;
      sparse.images = assets.images;
      assets = sparse;
    }
    // This failure does not stop the load; it shows only when a widget is registered. It is read
    // once here, so a later change of settings does not affect this ad.
    const bool refuses = service_.server_.Fails(order_, AdServer::Failure::RegistrationRefused);
    return std::make_shared<LocalNativeAd>(std::move(assets), refuses, weak_from_this());
  }

  LocalNativeAds& service_;
  AdOrder order_;
};

std::shared_ptr<NativeAdLoader> LocalNativeAds::CreateLoader(const std::string& unitId) {
  return std::make_shared<Loader>(*this, unitId);
}

}  // namespace ks::platform
