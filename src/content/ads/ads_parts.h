#pragma once

#include <memory>

#include "engine/ui/fwd.h"
#include "platform/local/ad_look.h"

namespace ks::content {

/// The bar, its message and the loading screen behind them.
void BuildAdsToast(Node& root);
/// The invented adverts and the consent form.
std::shared_ptr<platform::AdLook> MakeAdLook();
/// The scene "ads", which has a button for each format.
void RegisterAdsGallery();
/// A picture of assets/textures/ads.
SpriteRef AdPicture(std::string_view name);

}  // namespace ks::content
