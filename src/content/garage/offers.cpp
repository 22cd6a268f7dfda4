/*
 * Builds two offers of bikes, one for the first bike and one for new ones, from the same parts.
 * AddCardRow makes the framed popup and the row, AddBikeCard fills the row, and the popup
 * component on the root receives the finished cards. The builders then change some of what the
 * shared parts have set, such as the first offer's navigation and the owned bike's button, so
 * those changes have to follow the calls they adjust.
 */
#include "content/garage/garage_parts.h"
#include "garage/offers/popup_select_ftue.h"
#include "garage/offers/popup_select_new_unlock.h"

namespace ks::content::garage_parts {
namespace {

using namespace theme;

constexpr Vec2 kOfferSize{1520.f, 760.f};

At CardButtonPlace() { return BottomBand(24, 104, 36); }

Node& AddCardRow(Node& root, std::string_view title, std::string_view line) {
  const PopupParts parts = MakePopup(root, title, kOfferSize);
  Label(parts.body, "Line", line, TopBand(0, 60), {.size = 36, .color = kMuted});
  // Three cards and two gaps of 32 have to fit the popup's width of 1520, so a card wider than 485
  // would spill over even without margins.
  return Row(parts.body, "Cards", BottomBand(10, kBikeCardSize.y), 32.f);
}

}  // namespace

foundation::UIAnim& AddPopupAnim(Node& root) {
  foundation::UIAnim& anim = root.Add<foundation::UIAnim>().Fading();
  anim.navigation = foundation::NavigationType::Popup;
  anim.playWithParent = false;
  return anim;
}

garage::UISelectVehicle& AddBikeCard(Node& parent, std::string name) {
  Node& root = Box(parent, name, Sized(kBikeCardSize.x, kBikeCardSize.y));
  Node& content = Box(root, "Content");
  auto& card = root.Add<garage::UISelectVehicle>();
  card.contentScaleOnSelect = card.contentScaleOnUnSelect = 1.f;
  card.onlyUnlockedCanSelect = false;
  card.lockColor = kWhite;

  Picture(content, "Back", "well", Fill());
  Picture(content, "Halo", "halo", TopBand(0, 360), kNitro.WithAlpha(0.4f));
  card.thumbnail = Picture(content, "Thumbnail", "", TopBand(40, 260, 12));
  card.thumbnail->preserveAspect = true;
  card.rank = Tag(content, "Class", "", TopLeft(24, 20, 60, 48), kSteel);
  card.star = Picture(content, "Stars", "", TopRight(20, 26, 170, 34));
  card.stars = StarRows(1);
  card.textType = Label(content, "Brand", "", TopBand(292, 34), {.size = 28, .color = kMuted});
  card.nameLabel = Title(content, "Name", "", TopBand(322, 60, 16), {.size = 48});

  const ButtonParts coins = RewardButton(content, name + "Coins", "", CardButtonPlace());
  const ButtonParts videos = VideoButton(content, name + "Video", "", CardButtonPlace());
  // Both buy buttons lie in the same place, so no more than one may be active at a time; a fresh
  // card starts with the coins.
  videos.button.GetNode().SetActive(false);
  card.buySoft = coins.button;
  card.buySoftPrice = coins.label;
  card.buyAds = videos.button;
  card.buyAdsPrice = videos.label;
  // Only the two buttons buy: a tap on the card itself must not select its bike.
  card.button = root.Add<Button>();
  card.button->SetInteractable(false);
  return card;
}

void BuildFirstBikeOffer(Node& root) {
  Node& cards =
      AddCardRow(root, "CHOOSE YOUR BIKE", "The first one is on us: we have put its price in your wallet.");
  auto& popup = root.Add<garage::PopupSelectFTUE>();
  popup.anim = AddPopupAnim(root);
  // It must show even while another popup is on its way in, for it is offered only once.
  popup.anim->navigation = foundation::NavigationType::None;
  popup.newVehicleSelect_00 = AddBikeCard(cards, "FirstBike0");
  popup.newVehicleSelect_01 = AddBikeCard(cards, "FirstBike1");
  popup.newVehicleSelect_02 = AddBikeCard(cards, "FirstBike2");
}

void BuildNewBikeOffer(Node& root) {
  Node& cards = AddCardRow(root, "NEW BIKES", "Ready for something faster?");
  auto& popup = root.Add<garage::PopupSelectNewUnlock>();
  popup.anim = AddPopupAnim(root);
  popup.isSuggestionOnMax = true;
  popup.uiCurrent = AddBikeCard(cards, "OwnBike");
  popup.newVehicleSelect_00 = AddBikeCard(cards, "NewBike0");
  popup.newVehicleSelect_01 = AddBikeCard(cards, "NewBike1");

  garage::UISelectVehicle& own = *popup.uiCurrent;
  // Hide the coin button while buySoft still points to it, for the next statement makes it point
  // to KEEP MINE. buySoftPrice goes on pointing to the hidden button's label, so a price written
  // there does not show.
  own.buySoft->GetNode().SetActive(false);
  // Child(0) is the Content node, because AddBikeCard gives the card that child first.
  own.buySoft = SecondaryButton(own.GetNode().Child(0), "KeepBike", "KEEP MINE", CardButtonPlace()).button;
}

}  // namespace ks::content::garage_parts
