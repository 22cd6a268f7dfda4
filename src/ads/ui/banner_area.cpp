/*
 * Keeps room on the screen for the banner. AdsBannerObj works out the banner's height from its
 * parent and stores it in the ads settings, AdsBannerArea pulls in an anchor on the banner's side,
 * and AdsBannerAreaCustom switches between its authored offsets and none. Both panels remember
 * their authored values on waking and calculate from those, so repeated calls do not add up.
 */
#include "ads/ui/banner_area.h"

#include "ads/ads_manager.h"
#include "data/hub/data_manager.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"

namespace ks::ads {

void AdsBannerObj::OnWake() {
  if (!aspectRatioFitter) aspectRatioFitter = GetNode().Get<AspectRatioFitter>();
  rectTransform = GetNode().Get<UiRect>();
}

void AdsBannerObj::OnLateUpdate() {
  if (!parent && aspectRatioFitter) parent = rectTransform->ParentRect();
  // The layout is worked out only when the parent's size changes. The remembered size starts at
  // zero, so the first real size gets through.
  if (!parent || parent->SizeDelta() == parentSizeDelta_) return;
  parentSizeDelta_ = parent->SizeDelta();

  // For a parent of 1080 by 1920 the shorter side is 1080: aspectRatio becomes 1080 / 480 = 2.25
  // and the height 1080 / 6.8, about 158.8, which is stored as 158.
  const float shorterSide = std::min(parentSizeDelta_.x, parentSizeDelta_.y);
  aspectRatio = shorterSide / defaultScreenWidth;
  const float height = shorterSide / defaultAspectRatio;
  rectTransform->SetSizeDelta({shorterSide, height});
  AdsManager::SettingsAds().customSafeBannerArea = static_cast<int>(height);
  if (isDebug) {
    Log::Info("customSafeBannerArea Changed: {} aspectRatio: {}", static_cast<int>(height),
              FormatNumber(aspectRatio, "#0.000"));
  }
}

void AdsBannerArea::OnWake() {
  if (!rectTransform) rectTransform = GetNode().Get<UiRect>();
  if (rectTransform) {
    anchorMin_ = rectTransform->AnchorMin();
    anchorMax_ = rectTransform->AnchorMax();
  }
  AdsManager::AdsBannerAreaList->emplace_back(this);
}

void AdsBannerArea::OnEnable() { StartRoutine(AdsManager::UpdateBannerArea()); }

// Undoes the entry made in OnWake; without it the list would keep a reference to a destroyed
// panel.
void AdsBannerArea::OnDestroy() { std::erase(*AdsManager::AdsBannerAreaList, Ref(this)); }

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
  if (AdsManager::SettingsAds().useBanner == AdMediation::NONE) return;
  // SetArea can be called from outside, so it looks for the rectangle itself if there is none yet.
  if (!rectTransform) rectTransform = GetNode().Get<UiRect>();
  if (!rectTransform) return Log::Error("{} AdsBannerArea rectTransform NULL", GetNode().Name());

  if (bannerPos == BannerPos::TopCenter) {
    // With an authored maximum of 1 and a newAnchor of 0.1 the upper edge goes to 0.9. Only the
    // edge on the banner's side is written; the last branch is the one that puts both back.
    rectTransform->SetAnchorMax({anchorMax_.x, anchorMax_.y - newAnchor});
  } else if (bannerPos == BannerPos::BottomCenter) {
    rectTransform->SetAnchorMin({anchorMin_.x, anchorMin_.y + newAnchor});
  } else {
    rectTransform->SetAnchors(anchorMin_, anchorMax_);
  }
}

void AdsBannerAreaCustom::OnWake() {
  if (!rectTransform) rectTransform = GetNode().Get<UiRect>();
  offsetMin_ = rectTransform->OffsetMin();
  offsetMax_ = rectTransform->OffsetMax();
  data::UserDataBase::OnVIPChanged->Add(this, [this](bool) { Apply(); });
  data::UserDataBase::OnRemovedAdsChanged->Add(this, [this](bool) { Apply(); });
}

void AdsBannerAreaCustom::Apply() {
  // Until there is user data the authored offsets stay, and with them the room for a banner.
  if (data::DataManager::UserData() && (AdsManager::IsNotShowAds() || data::DataManager::InReview())) {
    rectTransform->SetOffsets(Vec2{0.f}, Vec2{0.f});
  } else {
    rectTransform->SetOffsets(offsetMin_, offsetMax_);
  }
}

}  // namespace ks::ads
