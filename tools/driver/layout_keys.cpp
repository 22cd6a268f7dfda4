// What a player would see wrong in a layout: widgets over each other, the wrong picture, a pile of icons, a
// sign under the interface.
#include "content/world/hover_renderer.h"
#include "driver/command.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/minimap.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"

namespace ks::driver {
namespace {

/// `overlap:A,B`: the pixels that two shown widgets share, 0 when they stand apart, `none` unless both show.
/// The two shown widgets that `A,B` names, or none unless both show.
std::optional<std::pair<WidgetInfo, WidgetInfo>> ShownPair(const std::string& pair) {
  const size_t comma = pair.find(',');
  if (comma == std::string::npos)
    throw ScriptFailure(fmt::format("\"{}\" names no two widgets", Shown(pair)));
  std::optional<WidgetInfo> a = UiQuery::Find(pair.substr(0, comma));
  std::optional<WidgetInfo> b = UiQuery::Find(pair.substr(comma + 1));
  if (!a || !b) return std::nullopt;
  return std::pair(std::move(*a), std::move(*b));
}

const Key kOverlap("overlap:", [](Player&, const std::string& pair) {
  const auto shown = ShownPair(pair);
  if (!shown) return std::string("none");
  return ToText(RoundToInt(SharedArea(shown->first.rect, shown->second.rect)));
});

/// `above:A,B`: whether A is drawn over B, when both show.
const Key kAbove("above:", [](Player&, const std::string& pair) {
  const auto shown = ShownPair(pair);
  if (!shown) return std::string("none");
  const auto& [a, b] = *shown;
  for (const Widget* widget : UseSystem<UiSystem>().tree.Survey()) {
    if (widget->node == b.node.Get()) return Flag(true);
    if (widget->node == a.node.Get()) return Flag(false);
  }
  return std::string("none");
});

/// `sprite:NAME`: the picture that a shown image holds.
const Key kSprite("sprite:", [](Player&, const std::string& name) {
  const std::optional<WidgetInfo> widget = UiQuery::Find(name);
  const Ref<Image> image = widget ? widget->node->Get<Image>() : Ref<Image>();
  return image && image->sprite ? image->sprite->name : "none";
});

/// `pictures:NAME`: the folders of the pictures that the images of that name hold, each once, in the order
/// that they are drawn: of a list, the cells scrolled out of its view as well as those in it.
const Key kPictures("pictures:", [](Player&, const std::string& name) {
  std::vector<std::string> folders;
  for (const Widget* widget : UseSystem<UiSystem>().tree.Survey()) {
    const Ref<Image> image = widget->node->Get<Image>();
    if (!UiQuery::IsNamed(*widget->node, name) || !image || !image->sprite) continue;
    const std::string& picture = image->sprite->name;
    std::string folder = picture.substr(0, picture.rfind('/'));
    if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(std::move(folder));
  }
  return folders.empty() ? std::string("none") : fmt::format("{}", fmt::join(folders, ","));
});

/// `minimap.crowded`: the pairs of icons waiting at the minimap's rim that lie over each other.
const Key kCrowded("minimap.crowded", [] {
  const std::optional<WidgetInfo> widget = UiQuery::Find("Map");
  const Ref<Minimap> map = widget ? widget->node->Get<Minimap>() : Ref<Minimap>();
  if (!map) return std::string("none");
  constexpr float kTouching = 0.9f;  // Of the half sizes added: icons that only touch are not crowded.
  const std::span<const MinimapSpot> spots = map->Spots();
  int pairs = 0;
  for (size_t a = 0; a < spots.size(); ++a) {
    for (size_t b = a + 1; b < spots.size(); ++b) {
      if (spots[a].onRim && spots[b].onRim &&
          Distance(spots[a].at, spots[b].at) < (spots[a].halfSize + spots[b].halfSize) * kTouching)
        ++pairs;
    }
  }
  return ToText(pairs);
});

/// `sign:NAME`: the opacity of the floating sign of that active object, as it was last drawn.
const Key kSign("sign:", [](Player&, const std::string& name) {
  const Ref<Node> place = Scenes::FindNode(name);
  if (!place) return std::string("none");
  for (const Ref<content::HoverRenderer>& sign : place->GetAllInChildren<content::HoverRenderer>()) {
    if (sign->isSign) return fmt::format("{:.2f}", sign->Opacity());
  }
  return std::string("none");
});

}  // namespace
}  // namespace ks::driver
