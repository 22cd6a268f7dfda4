#pragma once

#include "content/theme/theme.h"
#include "garage/carousel/cards.h"
#include "garage/screen/popup_garage.h"
#include "garage/upgrades/upgrade_listener.h"

/// What the garage's builders share.
namespace ks::content::garage_parts {

inline constexpr Vec2 kCellSize{236.f, 196.f};
inline constexpr Vec2 kBikeCardSize{440.f, 520.f};

/// The walls, floor and furniture around the turntable.
void BuildRoom(Node& root);

/// Seconds that a page of the garage takes to go: none, since the next page comes in as it goes, and a page
/// on its way out would lie over it, its buttons, list and title still showing.
inline constexpr float kPageLeaveTime = 0.f;

/// A full-size rectangle that the garage's state slides in, and takes away at once.
foundation::UIAnim& AddPage(Node& parent, std::string name, foundation::MovePosition edge);
foundation::UIAnim& AddPopupAnim(Node& root);
/// Rows of that many stars and more, up to five.
std::vector<SpriteRef> StarRows(int fewest);

/// A row of cells of one size that scrolls sideways.
garage::Strip AddStrip(Node& parent, std::string name, const theme::At& at, Vec2 cellSize);
std::vector<garage::UIListViewController::ListViewItemData> CellKinds();
void AddBuyButtons(Node& parent, const theme::At& at, garage::BuyButtons& buttons);
/// A bike with its name and class, and buttons to buy it with coins or videos.
garage::UISelectVehicle& AddBikeCard(Node& parent, std::string name);

garage::UIVehicleInfo& AddVehicleInfo(Node& parent);
garage::UIVehicleStats& AddVehicleStats(Node& parent);
void AddUpgradeRows(Node& parent, const theme::At& at, garage::BikeHeader& header);
void AddPlayerLevel(Node& parent, const theme::At& at);

void BuildFirstBikeOffer(Node& root);
void BuildNewBikeOffer(Node& root);
void BuildTrackList(Node& root);

}  // namespace ks::content::garage_parts
