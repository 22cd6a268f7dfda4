/*
 * Lays out the plates that show riders by place, flag and name: a tag above a rider and a ranking
 * list on the screen. AddDetails draws the common part of both, and the world components they
 * carry are handed references to the texts and pictures to fill. RegisterRoster makes the
 * manager's template, the names and the "roster" scene available by name. In that scene
 * BuildRosterScene builds the tag and the list and gives them to RosterShow, which uses both in
 * OnStart, so they must be set by then.
 */
#include "content/racing/roster.h"

#include "bike/character/gameplay_utilities.h"
#include "content/theme/theme.h"
#include "data/config/game_config.h"
#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace ks::content {
namespace {

using namespace theme;
using world::FakePlayerDataManager;

constexpr Vec2 kRowSize{720.f, 84.f};
constexpr float kRowPitch = 98.f;

// Each flag is copied before it is renamed, so that the loaded sprite, which others may share,
// keeps its own name.
void BuildManager(Node& root) {
  auto& manager = root.Add<FakePlayerDataManager>();
  // Country codes are kept in lower case.
  for (const SpriteRef& flag : Sprite::LoadAll("Flags"))
    manager.flags.emplace_back(std::make_shared<Sprite>(*flag))->name = ToLower(flag->name);
  for (const char* code : {"US", "BR", "DE", "JP", "IN"})
    manager.flagDefaults.push_back(Sprite::Load(fmt::format("Flags/{}", code)));
}

/// The place, the flag and the name, from left to right. A name tag and a row call theirs alike.
template <class Entry>
Text& AddDetails(Node& plate, Entry& entry) {
  // A template, because tag and row are different types that merely share these field names. The
  // text for the place is returned instead of stored, since the tag calls it `rankLabel` and the
  // row `rank`.
  entry.rankGroup = Plate(plate, "Rank", Left(0, 0, 96, kRowSize.y), kAccent).GetNode();
  entry.avatar = Picture(plate, "Flag", "", Left(122, 0, 72, 54));
  // Begins 24 past the flag, which ends at 122 + 72 = 194, and fills the rest, so one layout suits
  // a tag 560 wide and a row 720 wide.
  entry.displayName = Title(plate, "Name", "", Fill(218, 24, 0, 0), {.size = 40, .align = kAlignLeft});
  return Title(*entry.rankGroup, "Place", "", Fill(), {.size = 48});
}

/// Fills a name tag and a list, as a race with online rivals would.
class RosterShow : public Component {
 public:
  Ref<world::UIFakePlayer> tag;
  Ref<world::UIFakePlayerOrder> list;

 private:
  void OnStart() override {
    bike::GameplayUtilities::GameConfig().fakeMulti = true;
    const world::FakePlayers& players = FakePlayerDataManager::GetFakePlayerList(6);
    // The third of the six becomes the player, while the tag below shows the first, a rival.
    players[2]->name = "You";
    players[2]->isPlayer = true;
    tag->FillData(players[0]);
    tag->SetRank(1);
    tag->GetNode().SetActive(true);
    list->StartRoutine(list->DOFillData(players));
  }
};

void BuildRosterScene(Node& scene) {
  scene.AddChild("MainCamera").Add<Camera>();
  Node& screen = scene.AddChild("Screen");
  ScreenCanvas(screen);
  auto& show = scene.AddChild("Show").Add<RosterShow>();
  show.tag = AddNameTag(scene.AddChild("Rider", {{-4.5f, -2.f, 7.f}}));
  show.list = AddRankingList(screen, 8);
}

}  // namespace

// The canvas carries two plates: "Order" with the place alone, and "Multi" with place, flag and
// name. The place therefore has two labels, one on each.
world::UIFakePlayer& AddNameTag(Node& rider) {
  Node& canvas = WorldCanvas(rider, "NameTag", kUp * 2.2f, {560.f, kRowSize.y}, 2.4f);
  auto& tag = canvas.Add<world::UIFakePlayer>();
  tag.contentOrder = Plate(canvas, "Order", Sized(96, kRowSize.y), kAccent).GetNode();
  tag.rankLabelOrder = Title(*tag.contentOrder, "Place", "", Fill(), {.size = 48});
  tag.contentMulti = Plate(canvas, "Multi", Fill(), kInk.WithAlpha(0.8f)).GetNode();
  tag.rankLabel = AddDetails(*tag.contentMulti, tag);
  return tag;
}

// Rows are 84 high at a pitch of 98, which leaves gaps of 14; eight rows make a box 784 high. The
// list takes them from the top down, so its first entry is the top row.
world::UIFakePlayerOrder& AddRankingList(Node& screen, int rows) {
  Node& root = Box(screen, "Ranking", Sized(kRowSize.x, kRowPitch * static_cast<float>(rows)));
  auto& list = root.Add<world::UIFakePlayerOrder>();
  for (int i = 0; i < rows; ++i) {
    Image& plate = Plate(root, fmt::format("Row{}", i + 1),
                         Top(0, kRowPitch * static_cast<float>(i), kRowSize.x, kRowSize.y), kSteel);
    plate.GetNode().Add<CanvasGroup>();
    auto& row = plate.GetNode().Add<world::UIFakePlayerContent>();
    row.background = plate;
    row.colorPlayer = kReward;
    row.colorOther = kSteel;
    row.startPosOffset = kRight * 400.f;
    row.rank = AddDetails(plate.GetNode(), row);
    list.rankList.emplace_back(row);
  }
  return list;
}

void RegisterRoster() {
  Resources::Register<Template>(FakePlayerDataManager::kTemplate,
                                [] { return MakeTemplate("FakePlayerDataManager", BuildManager); });
  // The file is read when the resource is made, not at registration.
  Resources::Register<std::string>(FakePlayerDataManager::kNamesResource, [] {
    return std::make_shared<std::string>(Assets::Require("data/nickname.json"));
  });
  *data::FakePlayerBase::flagOfCountry = FakePlayerDataManager::GetFlagCountry;
  Scenes::Register({.name = "roster", .stages = {BuildRosterScene}});
}

}  // namespace ks::content
