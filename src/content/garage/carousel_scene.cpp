/*
 * Puts together a scene that shows the garage's card lists, stage cells and popups outside the
 * garage screen. BuildCarousels makes the managers first, then the widgets, and leaves the lists
 * empty; CarouselFiller waits for the game's data and then hands each widget its part of the
 * catalogues. The launcher buttons find their popups through static instances at the time of the
 * click.
 */
#include "content/ads/ads_content.h"
#include "content/garage/garage_content.h"
#include "content/garage/garage_parts.h"
#include "content/managers/data_hub.h"
#include "content/managers/managers.h"
#include "content/screens/shared_screens.h"
#include "data/currency_manager.h"
#include "garage/carousel/carousel.h"
#include "garage/popups/popup_feedback.h"
#include "garage/popups/popup_review.h"
#include "garage/popups/popup_reward.h"
#include "garage/screen/garage_widgets.h"
#include "garage/screen/popup_vehicle.h"
#include "garage/stages/stage_cells.h"

namespace ks::content {
namespace {

using namespace theme;
using namespace garage_parts;
using data::DataManager;

// Used both for the sum shown and the sum paid, so the two cannot drift apart.
constexpr int kGiftCoins = 5000;

template <class Card>
void BuildCard(Node& root) {
  Place(root, Sized(kCellSize.x, kCellSize.y));
  Node& content = UprightPanel(root, "Content", Sized(kCellSize.x - 24.f, kCellSize.y - 16.f));
  auto& card = root.Add<Card>();
  card.button = root.Add<Button>();
  card.canvasGroup = root.Add<CanvasGroup>();
  // A locked card can be selected too, so that it can be looked at before it is bought.
  card.onlyUnlockedCanSelect = false;
  // Made before the thumbnail, so it lies behind it, and it stands out 4 beyond the content on
  // each side.
  card.checkmark = Picture(content, "Check", "outline", Fill(-4), kAccent);
  card.thumbnail = Picture(content, "Thumbnail", "", Fill(10, 10, 6, 44));
  card.thumbnail->preserveAspect = true;
  card.nameLabel = Title(content, "Name", "", BottomBand(4, 40, 8), {.size = 26});
  card.priceGroup = Box(content, "Price", TopLeft(6, 6, 150, 34));
  card.priceIcon = Picture(*card.priceGroup, "Icon", "", Left(0, 0, 32, 32));
  card.priceLabel = Number(*card.priceGroup, "Amount", "", Fill(38, 0, 0, 0),
                           {.size = 26, .align = kAlignLeft, .outlined = true});
  card.soft = card.hard = SpriteNamed("coin");
  card.ad = SpriteNamed("video");
  card.level = SpriteNamed("star");
}

// `List` has to be both a garage::Strip and a garage::BuyButtons: the cast below fills only its
// Strip part, and AddBuyButtons fills the other.
template <class List, class Card>
List& AddCarousel(Node& screen, std::string name, float y) {
  // The band is 220 high, so the one at 10 ends at 230, where the second one begins.
  Node& band = Box(screen, std::move(name), BottomBand(y, kCellSize.y + 24.f, 40));
  auto& list = band.Add<List>();
  // Leaves 380 free on the right for the buy buttons, which take 360. It has to come before
  // contentView is read on the next line.
  static_cast<garage::Strip&>(list) = AddStrip(band, "Cards", Fill(0, 380, 0, 0), kCellSize);
  list.contentTransform = list.contentView;
  list.cardTemplate = MakeTemplate("Card", BuildCard<Card>);
  list.startTransform = Box(band, "Start", Left(100, 0, 0, 0));
  list.endTransform = Box(band, "End", Right(500, 0, 0, 0));
  AddBuyButtons(band, Right(0, 0, 360, 104), list);
  return list;
}

template <class Cell>
Cell& AddStageCell(Node& column, std::string name) {
  const ButtonParts parts = SecondaryButton(column, std::move(name), "", Sized(340, kMinTouchSize));
  auto& cell = parts.button.GetNode().Add<Cell>();
  cell.title = parts.label;
  cell.iconLock = Icon(parts.face, "Lock", "lock", Right(8, 0, 36, 36)).GetNode();
  return cell;
}

void AddVehiclePopup(Node& root) {
  const PopupParts parts = MakePopup(root, "", {1300, 720});
  AddPopupAnim(root);
  auto& popup = root.Add<garage::PopupVehicle>();
  popup.currentNameLabel = parts.title;
  popup.currentThumnail = Picture(parts.body, "Thumbnail", "", TopLeft(0, 0, 540, 340));
  popup.currentThumnail->preserveAspect = true;
  popup.currentDescriptionLabel = Title(parts.body, "Stage", "", TopLeft(0, 350, 540, 60), {.size = 40});
  popup.playButton = AccentButton(parts.body, "VehiclePlay", "RIDE", BottomLeft(70, 20, 400, 108)).button;
  AddUpgradeRows(parts.body, TopRight(0, 10, 590, 540), popup);
  IconButton(parts.frame, "CloseVehicle", "close", TopRight(-20, -30, 96, 96)).boundClick.Add([&popup] {
    popup.HideClick();
  });
}

void ShowGift() {
  // The coins are added by the callback and not by showing the popup, so nothing is paid until the
  // popup calls it.
  garage::PopupReward::Show(garage::CurrentBike(),
                            {.onClamp = [] { data::CurrencyManager::AddSoft(kGiftCoins); },
                             .title = ToText(kGiftCoins),
                             .description = "Spend it well",
                             .spriteReward = SpriteNamed("coin"),
                             .spriteBox = SpriteNamed("gift")});
}

void AddLaunchers(Node& screen) {
  Node& column = Column(screen, "Launchers", TopLeft(40, 30, 340, 420), 8.f);
  const auto launcher = [&column](const std::string& name, Callback action) {
    SecondaryButton(column, "Open" + name, ToUpper(name), Sized(340, kMinTouchSize))
        .button.onClick.Add(std::move(action));
  };
  launcher("Gift", ShowGift);
  launcher("Review", [] {
    (*garage::PopupReview::instance)->Show({}, [] { garage::PopupFeedback::ShowFeedback(0); });
  });
  // Looked up when clicked: AddLaunchers runs before AddVehiclePopup, so there is no vehicle popup
  // to refer to while the buttons are made.
  launcher("Vehicle", [] { (*garage::PopupVehicle::instance)->ShowClick(); });

  Toggle& remembered = Switch(column, "Remembered", "", Sized(340, kMinTouchSize));
  auto& toggle = remembered.GetNode().Add<garage::UIToggle>();
  toggle.autoSaveLoad = true;
  toggle.status = Title(remembered.GetNode(), "RememberedStatus", "", Fill(0, 140, 0, 0), {.size = 36});
  toggle.keyOn = "ON";
  toggle.keyOff = "OFF";
}

/// Deals the catalogues out to the widgets once they are loaded.
class CarouselFiller : public Component {
 public:
  Ref<Node> showroom;
  Ref<garage::UIVehicleListView> bikes;
  Ref<garage::UIPaintListView> paints;
  Ref<garage::UIStage> stage;
  Ref<garage::UILevel> level;

 private:
  void OnStart() override { StartRoutine(Fill()); }

  // Looks once a frame and has no time limit: until the game data is there, the showroom stays off
  // and the lists stay empty.
  Routine Fill() {
    while (!DataManager::GameData()) co_await NextFrame();
    showroom->SetActive(true);
    // Gets the address of the catalogue's own list, which therefore has to stay in place for as
    // long as the view uses it.
    bikes->InitData(&DataManager::VehicleDatas()->list);
    bikes->FillData();
    paints->InitData(&DataManager::BodyColorDatas()->list);
    paints->FillData();
    // The stage list and the last stage's levels each need at least one entry, since back() on an
    // empty vector is undefined.
    data::Stage& last = DataManager::StageDatas()->list.back();
    stage->FillData(last);
    level->FillData(last.levels.back());
  }
};

void BuildCarousels(Node& scene) {
  const std::pair<const char*, void (*)(Node&)> parts[] = {
      {"GameStateManager", BuildGameStateManager},
      {"DataManager", BuildDataManager},
      {"SoundManager", BuildSoundManager},
      {"ObjectPool", BuildObjectPool},
      {"UIManager", BuildUIManager},
      {"MenuPopups", BuildMenuPopups},
      {"CurrencyManager", BuildWallet},
  };
  // Built in the order of the table and before the widgets, so the managers also come first among
  // the scene's children.
  for (const auto& [name, build] : parts) build(scene.AddChild(name));

  Node& screen = scene.AddChild("Carousels");
  ScreenCanvas(screen);
  auto& filler = scene.AddChild("Filler").Add<CarouselFiller>();
  filler.showroom = scene.AddChild("Showroom");
  // Off before anything is built in it; the filler turns it on once there is data to show.
  filler.showroom->SetActive(false);
  BuildShowroom(*filler.showroom);
  filler.bikes = AddCarousel<garage::UIVehicleListView, garage::UISelectVehicle>(screen, "Bikes", 10);
  filler.paints = AddCarousel<garage::UIPaintListView, garage::UISelectPaint>(screen, "Paints", 230);
  Node& stages = Column(screen, "Stages", TopRight(40, 150, 340, 200));
  filler.stage = AddStageCell<garage::UIStage>(stages, "Stage");
  filler.level = AddStageCell<garage::UILevel>(stages, "Level");
  // The column is also the older stage picker's holder: a place for each stage, which shows nothing itself.
  auto& picker = stages.Add<garage::PopupStage>();
  // Puts a second component on the cells that AddStageCell made, with the stage first and the
  // level second in the picker's list.
  for (Node* cell : {&filler.stage->GetNode(), &filler.level->GetNode()})
    picker.uiList.emplace_back(cell->Add<garage::UISelectStage>());
  AddLaunchers(screen);
  AddVehiclePopup(Box(screen, "PopupVehicle"));
}

}  // namespace

SceneDefinition CarouselScene() { return {.name = "carousels", .stages = {BuildCarousels}}; }

}  // namespace ks::content
