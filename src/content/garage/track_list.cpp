/*
 * Builds the popup in which a track is picked, with tabs on top and a strip of cells beneath. The
 * popup is given no finished cells but a template made from BuildTrackCell, and a cell's name is
 * written later, when its onFilled fires. In BuildTrackList the strip has to be assigned before
 * the popup's content view is read.
 */
#include "content/garage/garage_parts.h"
#include "garage/stages/popup_stage_level.h"

namespace ks::content::garage_parts {
namespace {

using namespace theme;

constexpr Vec2 kTrackSize{440.f, 520.f};
constexpr Vec2 kListSize{1760.f, 820.f};

void BuildTrackCell(Node& root) {
  Place(root, Sized(kTrackSize.x, kTrackSize.y));
  // The content is 16 narrower than its cell, so neighbours look separate even where the cells
  // touch.
  Node& content = Box(root, "Content", Sized(kTrackSize.x - 16.f, kTrackSize.y));
  auto& cell = root.Add<garage::UISelectStageLevel>();
  cell.contentTransform = content;
  cell.canvasGroup = root.Add<CanvasGroup>();
  root.Add<Button>();

  Picture(content, "Back", "well", Fill()).raycastTarget = true;
  cell.thumbnail = Picture(content, "Thumbnail", "", TopBand(10, 260, 10), kWhite);
  cell.modeName = Title(content, "Mode", "", TopRight(24, 16, 200, 44),
                        {.size = 32, .align = kAlignRight, .outlined = true});
  cell.levelName = Title(content, "Number", "", TopLeft(24, 280, 240, 36),
                         {.size = 26, .color = kAccent, .align = kAlignLeft});
  Text& name = Title(content, "Name", "", TopBand(314, 56, 24), {.size = 42, .align = kAlignLeft});
  cell.bestScore =
      Label(content, "Best", "", TopBand(376, 38, 24), {.size = 26, .color = kMuted, .align = kAlignLeft});
  cell.winRate =
      Label(content, "WinRate", "", TopBand(412, 38, 24), {.size = 26, .color = kMuted, .align = kAlignLeft});
  cell.iconRank = Picture(content, "Rank", "", BottomLeft(20, 18, 132, 44));
  // Loads four sprites, medal_0 to medal_3, so the number of stars is also the index.
  for (int stars = 0; stars <= 3; ++stars)
    cell.iconRanks.push_back(SpriteNamed(fmt::format("medal_{}", stars)));

  // The shade covers the same band as the thumbnail and the padlock is its child, so switching
  // this one node shows or hides both.
  cell.lockObject = Picture(content, "Lock", "", TopBand(10, 260, 10), kInk.WithAlpha(0.68f)).GetNode();
  Icon(*cell.lockObject, "Icon", "lock", Sized(96, 96));
  cell.buttonAdsTrial =
      VideoButton(content, "TryTrack", "TRY", BottomRight(20, 14, 220, kMinTouchSize)).button;
  // The handler reads cell.data, so the data has to be set before onFilled fires. Its captures
  // refer to the cell and the text made in this very call.
  cell.onFilled.Add(&cell, [&cell, &name] {
    name.SetText(ToUpper(cell.data->name));
    cell.GetNode().SetName(cell.data->id);
  });
}

}  // namespace

void BuildTrackList(Node& root) {
  const PopupParts parts = MakePopup(root, "TRACKS", kListSize);
  auto& popup = root.Add<garage::PopupStageLevel>();
  popup.anim = AddPopupAnim(root);
  IconButton(parts.frame, "CloseTracks", "close", TopRight(24, 24, 96, 96)).boundClick.Add([] {
    garage::PopupStageLevel::Hide();
  });

  Node& tabs = Row(parts.body, "Modes", TopBand(0, kMinTouchSize), 4.f);
  const auto tab = [&tabs](const char* name, std::string_view text) -> Toggle& {
    return Tab(tabs, name, text, Sized(260, kMinTouchSize));
  };
  popup.allToggle = tab("TabAll", "ALL");
  popup.pvpToggle = tab("TabRacing", "RACING");
  popup.toggleGroup = tabs.Get<ToggleGroup>();

  // Assigns just the Strip part of the popup, so anim and the toggles set above keep their values.
  // A field of Strip that was set earlier would be overwritten.
  static_cast<garage::Strip&>(popup) =
      AddStrip(parts.body, "TrackStrip", BottomBand(10, kTrackSize.y + 30.f), kTrackSize);
  popup.initTransform = popup.contentView;
  popup.uiSelectLevel = MakeTemplate("Track", BuildTrackCell);
  popup.startTransform = Box(parts.body, "Start", Left(0, 0, 0, 0));
  popup.endTransform = Box(parts.body, "End", Right(0, 0, 0, 0));
}

}  // namespace ks::content::garage_parts
