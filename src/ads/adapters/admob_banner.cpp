// The adapter's banner, the placing of views, and what it hands on to its two components.
#include "ads/adapters/admob_app_open.h"
#include "ads/adapters/admob_helper.h"
#include "ads/ads_manager.h"
#include "ads/placements/admob_mrec.h"
#include "data/config/game_config.h"
#include "engine/scene/screen.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "platform/services.h"

namespace ks::ads {
namespace {

using platform::AdPosition;

// Retries and switches schedule the load under this one name, so a switch can cancel what is
// pending.
constexpr std::string_view kLoadCall = "BannerLoad";
constexpr float kFallbackScale = 3.f;
constexpr float kFallbackSafeWidth = 832.f;

AdPosition BannerEdge() {
  return AdsSettings::Instance().bannerPosition == BannerPos::TopCenter ? AdPosition::Top
                                                                        : AdPosition::Bottom;
}

/// How far right and down the view's top left corner can go, in layout units.
Vec2i MeasureRoom(const platform::BannerView& view) {
  const platform::MobileAds& service = platform::Get().MobileAds();
  float& scale = *AdmobHelper::DeviceScalePixel;
  // The references write into AdmobHelper's fields, so a measured value is kept for later calls,
  // and a zero or negative one is asked for again.
  if (scale <= 0.f) scale = service.DeviceScale();
  // A scale of zero would divide by zero, so the nominal banner size stands in for this call; the
  // fallback scale is stored only afterwards and serves the next calls.
  const Vec2 size = scale == 0.f ? Vec2(platform::kBannerSize.width, platform::kBannerSize.height)
                                 : view.SizeInPixels() / scale;
  if (scale == 0.f) scale = kFallbackScale;

  float& safeWidth = *AdmobHelper::DeviceSafeWidthPixel;
  if (safeWidth <= 0.f) safeWidth = service.DeviceSafeWidth();
  if (safeWidth == 0.f) safeWidth = kFallbackSafeWidth;

  const Rect safe = Screen::SafeArea();
  const Vec2 screen(Screen::Size());
  // The safe area keeps its proportions: with a safe width of 400 units and a safe area of 1080 x
  // 2160 pixels, the height is 400 / 0.5 = 800 units, or about 0.37 units per pixel.
  const float safeHeight = *AdmobHelper::DeviceSafeHeightPixel = safeWidth / (safe.width / safe.height);
  const float unitsPerPixel = safeHeight / safe.height;
  // The safe area's y counts from the bottom of the screen. On a screen 2340 high, with y 60 and
  // height 2160, the top inset is 120.
  const float topInset = screen.y - safe.y - safe.height;
  // In the same example, a 320 x 50 banner leaves 400 - 320 = 80 units across and about 822 - 50 =
  // 772 down, where 822 is the screen height less the top inset.
  const Vec2i room(safeWidth - size.x, unitsPerPixel * screen.y - size.y - unitsPerPixel * topInset);
  AdsManager::Log(
      "Full screen: {} x {} ({} x {} units)\nSafe area: {} x {}\nAd screen: {} x {}\nScale: {}\nInsets: top "
      "{} bottom {}\nBanner: {} x {}\nxMax: {} yMax: {}",
      screen.x, screen.y, screen.x * unitsPerPixel, screen.y * unitsPerPixel, safe.width, safe.height,
      safeWidth, safeHeight, scale, topInset, safe.y, size.x, size.y, room.x, room.y);
  return room;
}

Vec2i CornerFor(BannerPos position, Vec2i room, Vec2i offset) {
  const Vec2i centre = room / 2;
  // Offsets point up while positions count down, hence the sign. With room 80 x 772, BottomCenter
  // and an offset of (0, 10) give (40, 762).
  const Vec2i shift{offset.x, -offset.y};
  switch (position) {
    case BannerPos::Center: return centre + shift;
    case BannerPos::TopCenter: return Vec2i{centre.x, 0} + shift;
    case BannerPos::BottomCenter: return Vec2i{centre.x, room.y} + shift;
    case BannerPos::LeftCenter: return Vec2i{0, centre.y} + shift;
    case BannerPos::RightCenter: return Vec2i{room.x, centre.y} + shift;
    case BannerPos::None: break;
  }
  // None lands at the bottom centre, and its offset is ignored.
  return {centre.x, room.y};
}

}  // namespace

void AdmobHelper::BannerInit() {
  if (AdsManager::IsNotShowAds() || !isInit_) return;
  banner.TakeUnits(AdsSettings::Instance().AdmobUnits().bannerIds);
  BannerLoad();
}

void AdmobHelper::BannerLoad() {
  // Checked at each load, so a player who has since been freed from ads loses the banner at the
  // next reload.
  if (AdsManager::IsNotShowAds()) return BannerDestroy();
  if (StatusBanner() == AdEvent::LoadRequest && bannerView_)
    return Log::Warning("{}BannerAd is LOADING --> RETURN", TAG);
  // One view at a time. If there is no unit to choose below, the old banner is gone and none takes
  // its place.
  BannerDestroy();

  banner.ChooseUnit(test_units::kBanner);
  banner.LogUnit(TAG, "BannerAd Load: ");
  if (banner.adUnitId.empty())
    return AdsManager::LogWarning("{}BannerAd UnitId NULL or EMPTY --> RETURN", TAG);

  platform::MobileAds& service = platform::Get().MobileAds();
  const auto size =
      AdsSettings::Instance().fixBannerSmallSize ? platform::kBannerSize : service.AnchoredAdaptiveSize();
  bannerView_ = service.CreateBanner(banner.TrimmedUnit(), size, BannerEdge());
  if (!bannerView_) throw std::invalid_argument("Ad NULL");
  bannerView_->onLoaded.Add(this, &AdmobHelper::OnBannerAdLoaded);
  bannerView_->onLoadFailed.Add(this, &AdmobHelper::OnBannerAdLoadFailed);
  bannerView_->onClicked.Add(this, [this] { SwitchBannerAfter(1.f); });
  bannerView_->onPaid.Add(this, &AdmobHelper::OnBannerPaid);

  // Set before Load, so that the status from an answer given during the call is not overwritten.
  SetStatusBanner(AdEvent::LoadRequest);
  platform::AdRequest request;
  if (useCollapsible) request.extras["collapsible"] = "bottom";
  bannerView_->Load(request);
}

void AdmobHelper::OnBannerAdLoaded() {
  SetStatusBanner(AdEvent::LoadAvaiable);
  // A banner that finishes loading while none is requested is hidden and kept for BannerShow.
  if (AdsManager::IsShowBannerRequest) {
    UpdateBannerPos();
  } else {
    BannerHide();
  }
  LogBannerLoaded();
}

void AdmobHelper::OnBannerAdLoadFailed(const AdPayload& obj) {
  LogLoadError({"OnBannerAdLoadFailed Error: ", " bannerAdUnitIdIndex: ", " bannerAdUnitId: "}, banner, obj);
  // The status has to leave LoadRequest before the retry, since BannerLoad turns back while it
  // holds and a view exists. The index moves after the log, which names the unit that failed.
  SetStatusBanner(AdEvent::LoadNotAvaiable);
  ++banner.adUnitIdIndex;
  Retry(banner, kLoadCall, kReloadStep, [this] { BannerLoad(); });
}

void AdmobHelper::OnBannerPaid(const platform::AdValue& value) {
  SetStatusBanner(AdEvent::ShowSuccess);
  AdsManager::LogImpressionData(mediation, useCollapsible ? "banner_collapsible" : "banner_smart",
                                banner.adUnitId, value);

  const int impressionsPerUnit = AdsManager::GameConfig().AdUseBannerSwitch();
  const int reloadTime = AdsManager::GameConfig().AdUseBannerTimeReLoad();
  // With 3 impressions per unit and a reload time of 30, the third paid impression schedules the
  // next unit in 30 seconds, and the log below shows 0/3. A reload time of 0 turns this switching
  // off.
  if (++adUseBannerSwitchCount_ >= impressionsPerUnit && reloadTime > 0)
    SwitchBannerAfter(static_cast<float>(reloadTime));
  Log::Info("{}BannerAd ReLoad: {} adUseBannerSwitch: {}/{} adUseBannerTimeReLoad: {}", TAG, banner.adUnitId,
            adUseBannerSwitchCount_, impressionsPerUnit, reloadTime);
}

void AdmobHelper::SwitchBannerAfter(float seconds) {
  adUseBannerSwitchCount_ = 0;
  ++banner.adUnitIdIndex;
  // The latest switch wins: a click during a 30 second wait brings the load forward to one second.
  CancelCalls(kLoadCall);
  CallAfter(kLoadCall, seconds, [this] { BannerLoad(); });
}

void AdmobHelper::BannerShow() {
  AdsManager::Log("{}BannerShow {} bannerPosition: {}", TAG, banner.adUnitId,
                  AdsSettings::Instance().bannerPosition);
  if (!bannerView_) return;
  SetStatusBanner(AdEvent::ShowRequest);
  bannerView_->Show();
  UpdateBannerPos();
  SetStatusBanner(AdEvent::Show);
}

void AdmobHelper::BannerHide() {
  AdsManager::Log("{}BannerHide {} bannerPosition: {}", TAG, banner.adUnitId,
                  AdsSettings::Instance().bannerPosition);
  if (bannerView_) bannerView_->Hide();
}

void AdmobHelper::BannerDestroy() {
  if (bannerView_) Guarded("BannerDestroy", [this] { std::exchange(bannerView_, nullptr)->Destroy(); });
}

void AdmobHelper::UpdateBannerPos() {
  if (!bannerView_) return;
  const bool isWideAtBottom =
      !AdsSettings::Instance().fixBannerSmallSize && BannerEdge() == AdPosition::Bottom;
  // Off Android, an adaptive banner at the bottom is placed by the measured safe area instead of
  // the service's own edge.
  if (isWideAtBottom && !platform::Get().Phone().IsAndroid()) {
    SetAdCustomPosition(bannerView_, BannerPos::BottomCenter, {0, 0});
  } else {
    bannerView_->SetPosition(BannerEdge());
  }
}

void AdmobHelper::OnApplicationPause(bool paused) {
  if (!paused) UpdateBannerPos();
}

void AdmobHelper::SetAdCustomPosition(platform::BannerViewRef ad, BannerPos adPosition,
                                      Vec2i adPositionOffset) {
  // Runs later through the dispatcher and measures only then; the captured copy keeps the view
  // referenced until that time.
  foundation::MainThreadDispatcher::Enqueue([=] {
    if (!ad) throw std::invalid_argument("Ad NULL");
    ad->SetPosition(CornerFor(adPosition, MeasureRoom(*ad), adPositionOffset));
  });
}

void AdmobHelper::MrecShow(BannerPos position, Vec2i offsetPosition, std::string placementName,
                           std::string itemName) {
  if (!mRec || !isInit_) return;
  if (mRec->IsCanShowAd()) return mRec->ShowAd(position, offsetPosition);
  mRec->InitAd(AdsSettings::Instance().AdmobUnits().mrecIds, std::move(placementName), std::move(itemName));
  StartRoutine(mRec->IELoadAd(nullptr, position, offsetPosition));
}

void AdmobHelper::MrecHide() {
  if (mRec) mRec->HideAd();
}

Routine AdmobHelper::DOShowAppOpen(AdCallback result, std::string placement, std::string item,
                                   float timeOut) {
  if (appOpen) co_await appOpen->WaitUntilShow(result, placement, item, timeOut);
}

}  // namespace ks::ads
