/*
 * Builds the theme's switches, tabs, sliders, dropdowns, text fields and scrolling lists. Each
 * function makes a box, adds the engine's control to it, builds the visible parts as children and
 * then hands those parts to the control, which works them from there on. Switch and Tab share the
 * light that follows a toggle, Switch and SliderBar share the knob, and Choice puts its items in a
 * ScrollList. Where a control needs its parts or limits to take a value, these are set first.
 */
#include "content/theme/controls.h"

#include "content/theme/buttons.h"
#include "content/theme/press_motion.h"

namespace ks::content::theme {

namespace {

// A high order, so that an open list is drawn over canvases with a lower one.
constexpr int kListOrder = 30000;
constexpr size_t kMostItemsShown = 5;

Image& Well(Node& parent, std::string name, const At& at) {
  Image& well = Picture(parent, std::move(name), "well", at);
  well.slant = kSlant;
  return well;
}

/// An accent plate that shows while the toggle is on.
SwitchMotion& AddLight(Toggle& toggle, Node& parent, const At& at) {
  Image& light = Picture(parent, "Light", "plate", at);
  light.slant = kSlant;
  Enamel(light, kAccent);
  SwitchMotion& motion = parent.Add<SwitchMotion>();
  motion.toggle = toggle;
  motion.light = light.GetNode().Add<CanvasGroup>();
  return motion;
}

UiRect& Knob(Node& rail) {
  Image& knob = Picture(rail, "Knob", "knob", Sized(44, 62));
  knob.slant = kSlant;
  return knob.GetRect();
}

// Makes the pattern for one row of a dropdown's list. Its label is empty because the text depends
// on the option, and its width is 0 because a list that runs down stretches its items across.
void BuildChoiceItem(Node& root) {
  Place(root, Sized(0, kMinTouchSize));
  Toggle& toggle = root.Add<Toggle>();
  Node& face = AddFace(toggle);
  toggle.checkmark = Picture(face, "Current", "plate", Fill(4), kAccent.WithAlpha(0.85f));
  Label(face, "Label", "", Fill(26, 26, 0, 0), {.align = kAlignLeft});
}

}  // namespace

Toggle& Switch(Node& parent, std::string name, std::string_view caption, const At& at, bool on) {
  Toggle& toggle = Box(parent, std::move(name), at).Add<Toggle>();
  toggle.SetOn(on);
  if (!caption.empty())
    Label(toggle.GetNode(), "Caption", caption, Fill(0, 140, 0, 0), {.align = kAlignLeft});
  // The caption hangs on the toggle and not on the face, so it keeps still while the switch itself
  // answers a press.
  Node& face = AddFace(toggle);
  Place(face, Right(0, 0, 120, 48));
  Node& track = Well(face, "Track", Fill()).GetNode();
  SwitchMotion& motion = AddLight(toggle, track, Fill(3));
  // The rail is 24 units shorter at each end than the 120 of the track, which leaves 72 units for
  // the knob to travel.
  motion.knob = Knob(Box(track, "Rail", Fill(24, 24, 0, 0)));
  return toggle;
}

Toggle& Tab(Node& parent, std::string name, std::string_view text, const At& at, bool on) {
  Toggle& toggle = Box(parent, std::move(name), at).Add<Toggle>();
  // The group is set before the state, so that SetOn already acts on a member of the group. Tabs
  // with the same parent share one group.
  toggle.group = parent.GetOrAdd<ToggleGroup>();
  toggle.SetOn(on);
  Node& face = AddFace(toggle);
  Panel(face, "Back", Fill(0, 0, 6, 6));
  AddLight(toggle, face, Fill(0, 0, 6, 6));
  Title(face, "Label", text, Fill(20, 20, 0, 0), {.size = 32});
  return toggle;
}

Slider& SliderBar(Node& parent, std::string name, const At& at, float value, float min, float max) {
  Slider& slider = Box(parent, std::move(name), at).Add<Slider>();
  Node& rail = Box(slider.GetNode(), "Rail", Fill(22, 22, 0, 0));
  // Here the size is added to the stretched width. A slider 290 wide has a rail of 246, and the
  // extra 44 brings the groove back to 290. Half a knob is 22 units, so at either end of the rail
  // its edge meets the groove's end.
  const At groove{.anchorMin = {0.f, 0.5f}, .anchorMax = {1.f, 0.5f}, .size = {44.f, 26.f}};
  Well(rail, "Track", groove);
  Image& fill = Plate(rail, "Fill", groove, kAccent);
  // Smaller than the groove by 8 units each way, which leaves a rim of 4 around the fill.
  fill.GetRect().SetSizeDelta({36.f, 18.f});
  Enamel(fill, kAccent);
  slider.fill = fill.GetRect();
  slider.handle = Knob(rail);
  slider.targetGraphic = slider.handle->GetNode().Get<Image>();
  // The range goes in before the value, so that a start such as 70 in 0 to 100 is set against the
  // caller's limits.
  slider.minValue = min;
  slider.maxValue = max;
  slider.SetValue(value);
  return slider;
}

Dropdown& Choice(Node& parent, std::string name, std::vector<std::string> options, const At& at) {
  Dropdown& dropdown = Box(parent, std::move(name), at).Add<Dropdown>();
  Node& face = AddFace(dropdown);
  Picture(face, "Well", "well", Fill(0, 0, 4, 4));
  dropdown.caption = Label(face, "Caption", "", Fill(26, 80, 0, 0), {.align = kAlignLeft});
  Icon(face, "Arrow", "expand_more", Right(16, 0, 56, 56), kAccent);

  // Four options give 4 x 88 + 16 = 368 units, seven give five rows and 456, and the rest scroll.
  // The 16 covers the margin of 8 above and below the items. An empty list gets room for five
  // rows.
  const size_t shown = options.empty() ? kMostItemsShown : std::min(options.size(), kMostItemsShown);
  const float height = kMinTouchSize * static_cast<float>(shown) + 16.f;
  Node& list = Box(dropdown.GetNode(), "List", BottomBand(-height, height));
  list.SetActive(false);
  list.Add<Canvas>().sortingOrder = kListOrder;
  // A clear sheet that reaches 4000 units past the list and catches touches beside it. It comes
  // first among the children, so the panel and the items lie over it.
  Picture(list, "Blocker", "", Fill(-4000), kClear).raycastTarget = true;
  // Full white takes away the slight transparency of a usual panel, so that what lies beneath does
  // not show through the options.
  UprightPanel(list, "Back", Fill()).Get<Image>()->color = kWhite;
  dropdown.list = list;
  dropdown.itemParent = ScrollList(list, "Items", Fill(8), Direction::Down, 0.f).content;
  dropdown.item = MakeTemplate("Item", BuildChoiceItem);
  // Comes last, when the caption, the item pattern and its parent are in place.
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

InputField& Field(Node& parent, std::string name, std::string_view placeholder, const At& at,
                  bool multiLine) {
  InputField& field = Box(parent, std::move(name), at).Add<InputField>();
  field.multiLine = multiLine;
  Picture(field.GetNode(), "Well", "well", Fill(0, 0, 4, 4));
  Node& window = Box(field.GetNode(), "Window", Fill(20, 20, 12, 12));
  window.Add<RectMask>();
  const Vec2 align = multiLine ? kAlignTopLeft : kAlignLeft;
  field.placeholder =
      Label(window, "Placeholder", placeholder, Fill(6), {.color = kMuted.WithAlpha(0.6f), .align = align});
  Text& label = Label(window, "Text", "", Fill(6), {.align = align});
  // Label turns wrapping on, so a field of one line has to turn it off again. The window's mask
  // cuts off what runs past its edge.
  label.style.wrap = multiLine;
  label.style.minSize = 0.f;
  field.label = label;
  field.caret =
      Picture(label.GetNode(), "Caret", "", {.pivot = {-0.3f, 0.18f}, .size = {3.f, 38.f}}, kAccent);
  return field;
}

ListParts ScrollList(Node& parent, std::string name, const At& at, Direction direction, float spacing) {
  Node& node = Box(parent, std::move(name), at);
  node.Add<RectMask>();
  const bool across = direction == Direction::Across;
  // Pins the content to the edge where scrolling starts, the left or the top, and stretches it
  // over the other axis. With the pivot at the top left, added items make it grow to the right or
  // downwards and the first item keeps its place.
  const At start{.anchorMin = across ? Vec2(0.f, 0.f) : Vec2(0.f, 1.f),
                 .anchorMax = across ? Vec2(0.f, 1.f) : Vec2(1.f, 1.f),
                 .pivot = {0.f, 1.f}};
  Node& content = across ? Row(node, "Content", start, spacing) : Column(node, "Content", start, spacing);
  LinearLayout& line = *content.Get<LinearLayout>();
  line.stretchAcross = !across;
  if (across) line.padding = {.left = 24.f, .right = 24.f};  // Room for the lean of the first and last items.
  ContentSizeFitter& fitter = content.Add<ContentSizeFitter>();
  ScrollView& view = node.Add<ScrollView>();
  view.content = content.Get<UiRect>();
  // Fitting and scrolling share one axis: the content grows along it, and the view scrolls along
  // the same one.
  view.horizontal = fitter.fitWidth = across;
  view.vertical = fitter.fitHeight = !across;
  return {view, content};
}

}  // namespace ks::content::theme
