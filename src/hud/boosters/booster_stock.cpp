/*
 * Switches between the owned count and the video offer: 3 reads "3", while 0 or less reads "+2" by
 * default.
 */
#include "hud/boosters/booster_stock.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hud/set_shown.h"

namespace ks::hud {

void BoosterStock::DrawCount(int count) {
  SetShown(ownerGroup, count > 0);
  SetShown(buttonGetByAds, count <= 0);
  if (count > 0) {
    ownerContent->SetText(ToText(count));
  } else {
    buttonGetByAdsContent->SetText("+" + ToText(getByAds));
  }
}

void BoosterStock::SetIcon(const SpriteRef& sprite) {
  if (iconImage && sprite) iconImage->sprite = sprite;
}

}  // namespace ks::hud
