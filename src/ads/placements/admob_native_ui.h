#pragma once

#include "ads/ads_settings.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "foundation/enums.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "platform/native_ads.h"

namespace ks::ads {

/// Loads a native ad and shows it in its own widgets, all of which are optional. It reloads on a timer, and
/// moves on to its next unit after a tap or a number of impressions. It stays empty unless the configuration
/// has `adUseNative`.
class AdmobNativeUI : public Component {
 public:
  using ResultCallback = std::function<void(AdType, AdEvent)>;

  UnitIds adUnitIdAndroidList;
  UnitIds adUnitIdIPhoneList;
  int showSuccessToSwitch = 3;  ///< The configuration overwrites this and timeAutoReload.
  int adUnitIdIndex = 0;
  std::string placementName = "default";
  std::string itemName = "default";  ///< Follows the game state.
  AdMediation adMediation = AdMediation::ADMOB;
  AdType adType = AdType::Native;
  bool autoLoadOnStart = false;
  bool isAutoReload = false;
  float timeAutoReload = 15.f;      ///< Seconds.
  float timeAutoReloadDelay = 0.f;  ///< Real seconds before the first load.
  bool isShowOnLoaded = true;
  bool onClickReload = true;
  Callback onClick;
  bool isTest = false;
  int reloadMax = 3;

  Ref<Node> containter;  ///< Switched on when an ad is drawn.
  Ref<Text> adHeadLine, advertiser, adBody, callToActionText, store, price;
  int adHeadLineMaxLenght = 24;
  int adBodyMaxLenght = 256;
  Ref<Image> adIcon, adChoice, adImage, starRatingFill;
  SpriteRef adIconSprite, adImageSprite;  ///< Shown where the ad has no picture.
  Ref<AspectRatioFitter> adIconAspectRatioFitter, adImageAspectRatioFitter;
  Vec2i iconMaxSize{50, 50};
  Vec2i adImageMaxSize{200, 200};
  Ref<UiRect> adImageMask;
  Ref<UiRect> adImageCollider;  ///< The area in which the main image takes taps.
  Ref<Node> callToAction, installGroup;

  const UnitIds& AdUnitIdList() const;
  std::string AdUnitId();
  void SetAdUnitId(std::string id) { adUnitId_ = std::move(id); }
  AdEvent Status() const { return status_; }
  /// Kept between launches, for each placement and game state.
  float TotalClick() const;
  float TotalShowSuccess() const;
  float ClickRate() const { return TotalClick() / TotalShowSuccess(); }

  void LoadAd();
  Routine DOLoadAd(ResultCallback result, std::string id, std::string placement, std::string item,
                   float timeOut, bool showOnLoaded, bool autoReload);
  /// Draws the loaded ad, one part a frame.
  Routine ShowAd();
  void CancelReloadAd();
  void DelayReloadAd(float time);
  void DestroyAd();
  void UpdateAreaClick(int adUseNativeBannerHeight);
  /// In place.
  static std::shared_ptr<Texture> Resize(std::shared_ptr<Texture> texture, int newWidth, int newHeight);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override { DestroyAd(); }

  void SetStatus(AdEvent status);
  void OnGameStateChanged(foundation::GameState current);
  void OnAdFreeChanged(bool isAdFree);
  bool CancelIfUnwanted();
  void ChooseUnit();
  void Request();
  void SwitchUnitSoon();
  void StartRendering();
  void AddOneTo(std::string_view counter, float total);
  std::string KeyOf(std::string_view counter) const;

  /// A handler that may be called on any thread, and hands its work to the main one.
  template <class... Args>
  auto Queued(void (AdmobNativeUI::*work)(Args...)) {
    return [self = Ref(this), work](Args... args) {
      foundation::MainThreadDispatcher::Enqueue([=] {
        if (self) (*self.*work)(args...);
      });
    };
  }
  void OnNativeAdLoaded(platform::NativeAdRef ad);
  void OnNativeAdFailedToLoad(const platform::LoadAdError& error);
  void OnNativeAdClicked();
  void OnPaidEvent(const platform::AdValue& value);

  void FillIcon(const platform::NativeAssets& assets);
  void FillAdChoices(const platform::NativeAssets& assets);
  void FillImage(const platform::NativeAssets& assets);
  void FillStore(const platform::NativeAssets& assets);
  void ShowBody(std::string_view text);
  void RegisterImage();
  /// Logs `complaint` when the ad refuses the widget.
  void Register(platform::NativePart part, Ref<Node> widget, std::string_view complaint);

  std::string tag_ = "ADMOB NATIVE ";
  std::string adUnitId_;
  AdEvent status_ = AdEvent::None;
  int countShowSuccessToSwitch_ = 0;
  int reloadCount_ = 0;
  DateTime timeStartLoad_;
  DateTime lastTimeLoaded_;
  int timeToReload_ = 30;  ///< Seconds.
  ResultCallback onResult_;
  platform::NativeAdRef nativeAd_;
  std::shared_ptr<platform::NativeAdLoader> adLoader_;
  RoutineHandle rendering_;
};

}  // namespace ks::ads
