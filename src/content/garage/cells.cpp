/*
 * Makes the garage's scrolling lists: the strip that holds the cells, the templates the cells are
 * built from, and the buy buttons. BuildCell gives the different kinds of cell the same looks, and
 * AddCaption hooks on to onFilled, so that a caption follows whichever item its cell is given.
 * CellKinds pairs each template with the tab it belongs to.
 */
#include "content/garage/garage_parts.h"

namespace ks::content::garage_parts {
namespace {

using namespace theme;
using garage::TabType;

constexpr float kCellGap = 10.f;

/// The line under a cell's picture: what the item costs, or its name once it is the player's.
void AddCaption(Node& content, garage::UIGarageItemBase& cell) {
  Text& name = Title(content, "Name", "", BottomBand(6, 44, 14), {.size = 28});
  Node& price = Box(content, "Price", Bottom(0, 6, 170, 44));
  Image& icon = Picture(price, "Icon", "coin", Left(4, 0, 38, 38));
  Text& amount = Number(price, "Amount", "", Fill(50, 0, 0, 0), {.size = 32, .align = kAlignLeft});
  // Both sprites are kept by value, because icon.sprite is overwritten below: after an item paid
  // for with videos it would no longer hold the coin. The rest are references to parts of the
  // cell, so the handler must not be called once the cell is gone.
  cell.onFilled.Add(&cell, [&, coin = icon.sprite, video = SpriteNamed("video")] {
    const data::ItemData& item = *cell.data;
    const bool forVideos = item.currencyType == foundation::CurrencyType::Ad;
    cell.GetNode().SetName(item.id);
    name.SetText(ToUpper(item.name));
    // Name and price share the bottom of the cell, and ownership shows exactly one of them.
    name.GetNode().SetActive(item.isOwner);
    price.SetActive(!item.isOwner);
    icon.sprite = forVideos ? video : coin;
    amount.SetText(forVideos ? garage::VideosWatched(item) : ToText(item.price));
    amount.color = forVideos ? kWhite : kGold;
  });
}

template <class Cell>
Cell& BuildCell(Node& root) {
  Place(root, Sized(kCellSize.x, kCellSize.y));
  Node& content = Box(root, "Content");
  auto& cell = root.Add<Cell>();
  cell.button = root.Add<Button>();
  cell.onlyUnlockedCanSelect = false;
  cell.contentScaleOnSelected = 1.f;
  // Content at 0.92 measures about 217 by 180 inside a cell of 236 by 196, so the selected one
  // stands out at full size.
  cell.contentScaleOnUnSelected = 0.92f;
  cell.lockColor = {0.82f, 0.82f, 0.88f, 1.f};

  // First of the children, so the back panel covers all but the 5 that stick out, which leaves a
  // coloured edge.
  cell.contentOnSelected = Picture(content, "Selected", "plate", Fill(-5), kAccent).GetNode();
  UprightPanel(content, "Back", Fill()).Get<Image>()->color = kWhite;
  cell.background = Picture(content, "Halo", "halo", Fill(0, 0, 0, 30), kSteel);
  cell.thumbnail = Picture(content, "Thumbnail", "", Fill(10, 10, 6, 46));
  cell.thumbnail->preserveAspect = true;
  cell.lockMark = Icon(content, "Lock", "lock", TopRight(8, 8, 36, 36), kMuted).GetNode();
  cell.badge = Picture(content, "Badge", "dot", TopRight(-10, -10, 30, 30), kReward).GetNode();
  AddCaption(content, cell);
  return cell;
}

void BuildBikeCell(Node& root) {
  auto& cell = BuildCell<garage::UIGarageVehicleItem>(root);
  // Child 0 is the Content box, the first thing BuildCell adds to the root. Anything put there
  // before it would get the class plate instead.
  cell.rankImage = Plate(root.Child(0), "Class", TopLeft(12, 10, 44, 38), kWhite);
  cell.rank = Title(cell.rankImage->GetNode(), "Letter", "", Fill(), {.size = 30});
}

template <class Cell>
TemplateRef PlainCell() {
  return MakeTemplate("Cell", [](Node& root) { BuildCell<Cell>(root); });
}

}  // namespace

garage::Strip AddStrip(Node& parent, std::string name, const At& at, Vec2 cellSize) {
  // A list glides by local position, which is counted from this pivot.
  Node& node = Box(Box(parent, std::move(name), at), "View",
                   {.anchorMin = Vec2(0.f), .anchorMax = Vec2(1.f), .pivot = {0.f, 0.5f}});
  node.Add<RectMask>();
  Node& content =
      Box(node, "Content", {.anchorMin = {0.f, 0.f}, .anchorMax = {0.f, 1.f}, .pivot = {0.f, 1.f}});
  auto& grid = content.Add<GridLayout>();
  grid.cellSize = cellSize;
  grid.spacing = Vec2(kCellGap);
  grid.rows = 1;
  grid.padding = {.left = 14.f, .right = 14.f};
  // The width follows the cells: two of 236 give 14 + 236 + 10 + 236 + 14 = 510, and that is the
  // length to scroll.
  content.Add<ContentSizeFitter>().fitWidth = true;
  auto& view = node.Add<ScrollView>();
  view.content = content.Get<UiRect>();
  view.horizontal = true;
  view.vertical = false;
  return {.scrollRect = view, .contentView = content, .gridLayout = grid};
}

std::vector<garage::UIListViewController::ListViewItemData> CellKinds() {
  std::vector<garage::UIListViewController::ListViewItemData> kinds;
  kinds.push_back({TabType::Vehicle, MakeTemplate("Cell", BuildBikeCell)});
  kinds.push_back({TabType::Character, PlainCell<garage::UIGarageCharacterItem>()});
  kinds.push_back({TabType::BodyColor, PlainCell<garage::UIGaragePaintItem>()});
  kinds.push_back({TabType::BodyDecal, PlainCell<garage::UIGarageDecalItem>()});
  kinds.push_back({TabType::Itempacks, PlainCell<garage::UIGarageItemPackItem>()});
  return kinds;
}

void AddBuyButtons(Node& parent, const At& at, garage::BuyButtons& buttons) {
  const ButtonParts coins = RewardButton(parent, "BuyWithCoins", "", at);
  const ButtonParts videos = VideoButton(parent, "BuyWithVideo", "", at);
  buttons.buttonBuySoft = coins.button;
  buttons.buttonBuySoftPrice = coins.label;
  buttons.buttonBuyAds = videos.button;
  buttons.buttonBuyAdsPrice = videos.label;
  buttons.buttonLock = SecondaryButton(parent, "Locked", "LOCKED", at, "lock").button;
  // Starts with no item on offer. It comes last so that the three buttons, which lie in the same
  // place, are set by then.
  buttons.Offer(nullptr);
}

}  // namespace ks::content::garage_parts
