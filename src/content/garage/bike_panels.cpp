/*
 * Lays out the garage's panels about a bike and the chip with the player's level. Each builder
 * adds a component, makes the pictures and empty texts that go with it, and stores references to
 * them in it. AddPage gives the info and stats panels their sliding page, and AddUpgradeRows fills
 * any BikeHeader, be it for the garage's upgrade page or the vehicle popup.
 */
#include "content/garage/garage_parts.h"
#include "garage/screen/ui_player_level.h"

namespace ks::content::garage_parts {
namespace {

using namespace theme;
using foundation::MovePosition;

// Shared by the two panels that stand one above the other at x 40: info takes 150 to 320 from the
// top, and stats starts at 330.
constexpr float kPanelWidth = 470.f;
constexpr int kUpgrades = 4;
constexpr int kMostLevels = 5;

garage::UIVehicleStats::Performance AddPerformance(Node& panel, int row, Rgba color) {
  // Row 3 starts at 16 + 3 x 62 = 202 and ends at 260, clear of the technical lines, which start
  // at 278. Taller or more rows have to move those too.
  Node& line = Box(panel, "Performance", TopBand(16.f + 62.f * static_cast<float>(row), 58, 28));
  return {
      .typeText = Title(line, "Type", "", TopLeft(0, 0, 270, 34), {.size = 26, .align = kAlignLeft}),
      .processImage = Bar(line, "Bar", BottomBand(2, 22), color),
      .valueText = Number(line, "Value", "", TopRight(0, 0, 140, 34), {.size = 28, .align = kAlignRight})};
}

garage::UIVehicleStats::TechnicalData AddTechnical(Node& panel, int row) {
  // Four lines of 34 end at 414, inside the 430 of the stats panel.
  Node& line = Box(panel, "Technical", TopBand(278.f + 34.f * static_cast<float>(row), 34, 28));
  return {.typeText = Label(line, "Type", "", Left(0, 0, 220, 34),
                            {.size = 26, .color = kMuted, .align = kAlignLeft}),
          .valueText = Label(line, "Value", "", Right(0, 0, 220, 34), {.size = 26, .align = kAlignRight})};
}

garage::UpgradeStep& AddPip(Node& pips) {
  Image& well = Picture(pips, "Pip", "well", Sized(46, 26));
  well.slant = kSlant;
  auto& step = well.GetNode().Add<garage::UpgradeStep>();
  step.image = Plate(well.GetNode(), "Light", Fill(3), kGold);
  step.colorAvaiable = kGold;
  step.colorNotAvaiable = kSteel;
  return step;
}

garage::UIUpgradeItem& AddUpgradeRow(Node& rows, int index) {
  Node& row = Panel(rows, fmt::format("Upgrade{}", index), Sized(590, 124));
  auto& item = row.Add<garage::UIUpgradeItem>();
  item.nameLabel = Title(row, "Name", "", TopLeft(36, 14, 220, 46), {.size = 30, .align = kAlignLeft});
  item.changeLabel = Number(row, "Change", "", TopLeft(256, 14, 84, 46),
                            {.size = 28, .color = kReward, .align = kAlignRight});
  // Five pips of 46 with four gaps of 6 take 254 of the 300.
  Node& pips = Row(row, "Pips", BottomLeft(28, 22, 300, 28), 6.f, kAlignLeft);
  for (int level = 0; level < kMostLevels; ++level) item.upgradeSteps.emplace_back(AddPip(pips));

  // Button, tick and lock are all centred 130 from the right edge (20 + 110, 94 + 36, 98 + 32), so
  // they cover one another and one at most should be showing.
  const At slot = Right(20, 0, 220, 92);
  const ButtonParts buy = RewardButton(row, fmt::format("BuyUpgrade{}", index), "", slot);
  item.upgradeButton = buy.button;
  item.updatePrice = buy.label;
  item.maxObject = Icon(row, "Max", "verified", Right(94, 0, 72, 72), kGold).GetNode();
  item.lockObject = Icon(row, "Lock", "lock", Right(98, 0, 64, 64), kMuted).GetNode();
  return item;
}

}  // namespace

foundation::UIAnim& AddPage(Node& parent, std::string name, MovePosition edge) {
  foundation::UIAnim& anim = Box(parent, std::move(name)).Add<foundation::UIAnim>().SlidingFrom(edge);
  // The page comes and goes by itself; the animation of the garage around it does not carry it
  // along.
  anim.playWithParent = false;
  anim.timeAnimationOut = kPageLeaveTime;
  return anim;
}

// Entry 0 is the row with `fewest` stars, so a number of stars is found at that number less
// `fewest`. StarRows(2) gives four sprites, and anything above 5 gives none.
std::vector<SpriteRef> StarRows(int fewest) {
  std::vector<SpriteRef> rows;
  for (int stars = fewest; stars <= 5; ++stars) rows.push_back(SpriteNamed(fmt::format("stars_{}", stars)));
  return rows;
}

garage::UIVehicleInfo& AddVehicleInfo(Node& parent) {
  foundation::UIAnim& page = AddPage(parent, "VehicleInfo", MovePosition::LeftScreenEdge);
  auto& info = page.GetNode().Add<garage::UIVehicleInfo>();
  info.anim = page;
  Node& panel = UprightPanel(page.GetNode(), "Panel", TopLeft(40, 150, kPanelWidth, 170));
  info.rankImage = Plate(panel, "Class", TopLeft(28, 22, 76, 84), kWhite);
  info.rankText = Title(info.rankImage->GetNode(), "Letter", "", Fill(), {.size = 64});
  info.brandText = Title(panel, "Brand", "", TopLeft(128, 16, 320, 34),
                         {.size = 26, .color = kMuted, .align = kAlignLeft});
  info.nameText = Title(panel, "BikeName", "", TopLeft(124, 46, 326, 66), {.size = 54, .align = kAlignLeft});
  info.typeText = Title(panel, "Type", "", BottomRight(28, 14, 220, 38),
                        {.size = 26, .color = kMuted, .align = kAlignRight});
  info.starImage = Picture(panel, "Stars", "", BottomLeft(24, 16, 180, 36));
  info.starSprites = StarRows(2);
  return info;
}

garage::UIVehicleStats& AddVehicleStats(Node& parent) {
  foundation::UIAnim& page = AddPage(parent, "VehicleStats", MovePosition::LeftScreenEdge);
  auto& stats = page.GetNode().Add<garage::UIVehicleStats>();
  stats.anim = page;
  Node& panel = UprightPanel(page.GetNode(), "Panel", TopLeft(40, 330, kPanelWidth, 430));
  stats.topSpeed = AddPerformance(panel, 0, kAccent);
  stats.acceleration = AddPerformance(panel, 1, kGold);
  stats.brake = AddPerformance(panel, 2, kReward);
  stats.nitro = AddPerformance(panel, 3, kNitro);
  stats.displacement = AddTechnical(panel, 0);
  stats.engine = AddTechnical(panel, 1);
  stats.power = AddTechnical(panel, 2);
  stats.weight = AddTechnical(panel, 3);
  return stats;
}

void AddUpgradeRows(Node& parent, const At& at, garage::BikeHeader& header) {
  // The rows are added to the end of upgradesItems, so row i is item i only if the header started
  // empty. Four rows of 124 and three gaps of 12 make 532, within the 540 that both callers give.
  Node& rows = Column(parent, "Upgrades", at, 12.f);
  for (int i = 0; i < kUpgrades; ++i) header.upgradesItems.emplace_back(AddUpgradeRow(rows, i));
}

void AddPlayerLevel(Node& parent, const At& at) {
  Node& chip = Panel(parent, "PlayerLevel", at);
  auto& level = chip.Add<garage::UIPlayerLevel>();
  // The track's width comes from `at.size.x`, so the chip needs a fixed width well over 100: 300
  // gives a track of 200.
  Node& track = Picture(chip, "Track", "well", BottomRight(24, 10, at.size.x - 100.f, 18)).GetNode();
  At bar = Fill(3);
  // The pivot goes to the left edge so that the bar grows to the right from there. The position
  // then has to be 3 to keep the inset on that side.
  bar.pivot.x = 0.f;
  bar.position.x = 3.f;
  level.processTransform = Picture(track, "Progress", "", bar, kNitro).GetRect();
  level.curentProcessLabel =
      Number(chip, "Points", "", TopRight(128, 6, 90, 36), {.size = 26, .align = kAlignRight});
  Label(chip, "Of", "/", TopRight(108, 6, 20, 36), {.size = 26, .color = kMuted});
  level.processCompleteLabel =
      Number(chip, "Goal", "", TopRight(18, 6, 90, 36), {.size = 26, .color = kMuted, .align = kAlignLeft});
  Node& star = Picture(chip, "Star", "disc", Left(-16, 0, 80, 80), kNitro).GetNode();
  level.currentLevelLabel = Number(star, "Level", "", Fill(8), {.size = 42, .outlined = true});
}

}  // namespace ks::content::garage_parts
