/*
 * Shows the theme's pieces together on one screen, and builds a smaller sample card for use
 * elsewhere. BuildGallery adds the parts from back to front, with the backdrop first and the popup
 * last, so that the popup covers the rest. The coin text made along the way is shared: buying,
 * claiming the prize and pressing the gas all change it through CountClicks. That text is itself
 * the store of the amount, with no number kept beside it.
 */
#include "content/theme/gallery.h"

#include "content/theme/theme.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"

namespace ks::content::theme {

namespace {

// Each click reads the number back from the text, adds the step and writes it again: "12500" with
// a step of 1200 becomes 13700. Text that is not a number counts as 0. The listener holds the
// counter by reference, so the counter must live as long as the button can call it.
void CountClicks(Button& button, Text& counter, int step) {
  button.onClick.Add(
      counter, [&counter, step] { counter.SetText(ToText(ParseInt(counter.GetText()).value_or(0) + step)); });
}

void AddBackdrop(Node& screen) {
  Image& sky = Picture(screen, "Sky", "", Fill());
  sky.shadeFrom = Rgba::Hex(0x35508f);
  sky.shadeTo = Rgba::Hex(0xd9976c);
  // Most of the halo's lower half lies below the screen: it reaches from 700 units under the
  // bottom edge to 800 above it, so the sun seems to set there.
  Picture(screen, "Sun", "halo", Bottom(0, -700, 1900, 1500), Rgba::Hex(0xffd9a0, 0.6f));
  Picture(screen, "Vignette", "vignette", Fill(), kInk.WithAlpha(0.5f));
}

void AddSettings(Node& screen) {
  Node& card = Card(screen, "Settings", "SETTINGS", TopLeft(56, 160, 580, 580));
  Label(card, "MusicLabel", "Music", TopLeft(48, 96, 130, 88), {.align = kAlignLeft});
  // The "70" is written by hand to match the slider's first value. SliderBar sets that value
  // before the listener is added, so the listener does not fill in the text at the start.
  Text& volume = Number(card, "Volume", "70", TopRight(40, 96, 80, 88), {.size = 36, .align = kAlignRight});
  SliderBar(card, "Music", TopLeft(170, 96, 290, 88), 70, 0, 100)
      .onValueChanged.Add(volume, [&volume](float value) { volume.SetText(FormatNumber(value, "#0")); });
  Switch(card, "Haptics", "Vibration", TopBand(184, 88, 48), true);
  Switch(card, "Tilt", "Tilt steering", TopBand(272, 88, 48));
  Choice(card, "Quality", {"Low", "Normal", "High", "Ultra"}, TopBand(364, 88, 44)).SetValue(1);
  Field(card, "Name", "Your name", TopBand(460, 88, 44));
}

void AddBikeCard(Node& screen) {
  Node& card = Card(screen, "Bike", "NIGHT HERON", Top(0, 160, 580, 370));
  const std::tuple<const char*, Rgba, float> stats[] = {
      {"Speed", kAccent, 0.8f}, {"Nitro", kNitro, 0.55f}, {"Health", kReward, 0.35f}};
  // The rows start at 108, 158 and 208 below the card's top.
  float y = 108.f;
  for (const auto& [name, color, amount] : stats) {
    Label(card, "Stat", name, TopLeft(48, y, 130, 36), {.size = 28, .color = kMuted, .align = kAlignLeft});
    Bar(card, name, TopRight(44, y + 3, 360, 30), color, amount);
    y += 50.f;
  }
  // The colour inside the text is kGold written out, so a change to the palette has to be repeated
  // here.
  Label(card, "Hint",
        "Win <b>three races</b> to earn <color=#ffcf3d>2,500 coins</color> and a <i>new paint</i>.",
        BottomBand(20, 84, 48), {.size = 30, .align = kAlignLeft});
  // The negative offset lets the tag stick out 18 units above the card.
  Tag(card, "New", "NEW", TopRight(20, -18, 110, 44), kDamage);
}

void AddPrizeList(Node& screen) {
  Node& content = ScrollList(screen, "Prizes", Top(0, 545, 620, 210), Direction::Across, 20).content;
  const char* const pictures[] = {"Sprites/star", "Sprites/nitro", "Flags/BR",
                                  "Sprites/coin", "Flags/JP",      "Flags/SE"};
  for (int i = 0; i < std::ssize(pictures); ++i) {
    Node& face = AddFace(Box(content, fmt::format("Prize{}", i + 1), Sized(160, 180)).Add<Button>());
    Panel(face, "Back", Fill());
    Picture(face, "Rays", "rays", Top(4, 0, 150, 150), kGold.WithAlpha(0.3f));
    // Made without a sprite, because Picture looks under "Sprites/" and some of these paths lie
    // under "Flags/". The full path is loaded on the next line instead.
    Image& picture = Picture(face, "Picture", "", Top(4, 26, 92, 92));
    picture.sprite = Sprite::Load(pictures[i]);
    picture.preserveAspect = true;
    Number(face, "Count", fmt::format("x{}", i + 1), BottomBand(12, 44), {.size = 34});
  }
}

Node& AddPopup(Node& screen, Text& coins) {
  const PopupParts popup = Popup(screen, "Offer", "RACE WON", {920, 600});
  Picture(popup.body, "Rays", "rays", Top(0, -40, 340, 340), kGold.WithAlpha(0.4f));
  // The middle star comes last so that it lies over its neighbours.
  for (const float x : {-140.f, 140.f, 0.f}) {
    const float size = x == 0.f ? 170.f : 120.f;
    // The side stars lean 14 degrees each, in opposite directions, and the middle one stands
    // straight. Lower edges nearly line up: 10 + 170 = 180 for the large star, 62 + 120 = 182 for
    // the small ones, just above the prize at 186.
    Picture(popup.body, "Star", "star", Top(x, x == 0.f ? 10.f : 62.f, size, size))
        .GetNode()
        .SetLocalEuler({0, 0, -x / 10});
  }
  Number(popup.body, "Prize", "+1,200", TopBand(186, 90), {.size = 84, .color = kGold, .outlined = true});
  Label(popup.body, "Message", "Harbour Sprint, first place in 01:24", TopBand(280, 44), {.color = kMuted});
  Node& choices = Row(popup.body, "Choices", BottomBand(0, 108), 32);
  // RewardButton returns its parts by value, but the reference taken from them is to the Button in
  // the scene, so it stays good after the parts are gone.
  Button& claim = RewardButton(choices, "Claim", "CLAIM", Sized(340, 108));
  CountClicks(claim, coins, 1200);
  Button& triple = VideoButton(choices, "Triple", "TRIPLE IT", Sized(400, 108));
  Button& close = IconButton(popup.frame, "Close", "close", TopRight(-28, -32, 96, 88));
  for (Button* button : {&claim, &triple, &close}) {
    // Captures the root node itself and not `popup`, which is a local that ends with this function
    // while the listener lives on.
    button->onClick.Add(popup.root, [&root = popup.root] { root.SetActive(false); });
  }
  // Hidden until the race button activates it. The frame's animation is set to play on enable, so
  // it runs at each opening.
  popup.root.SetActive(false);
  return popup.root;
}

void AddRideControls(Node& screen, Text& coins) {
  RideButton(screen, "SteerLeft", BottomLeft(60, 50, 210, 210),
             {.symbol = "chevron_left", .keys = {"A", "Left"}});
  RideButton(screen, "SteerRight", BottomLeft(300, 50, 210, 210),
             {.symbol = "chevron_right", .keys = {"D", "Right"}});
  RideButton(screen, "Brake", BottomRight(320, 50, 180, 180),
             {.symbol = "keyboard_double_arrow_down", .caption = "BRAKE", .keys = {"S"}, .color = kDamage});
  RideButton(screen, "Drift", BottomRight(720, 50, 160, 160),
             {.symbol = "drift", .caption = "DRIFT", .keys = {"Space"}});
  RideButton(screen, "Wheelie", BottomRight(910, 50, 160, 160),
             {.symbol = "wheelie", .keys = {"Left Shift"}, .keyCap = "Shift"});
  // Has a key cap but no held keys, so RideButton adds no KeyFinger and the F is there for show.
  RideButton(screen, "Boost", BottomRight(530, 50, 160, 160),
             {.symbol = "nitro", .keyCap = "F", .color = kNitro});
  const RideParts gas = RideButton(
      screen, "Gas", BottomRight(60, 50, 230, 230),
      {.symbol = "keyboard_double_arrow_up", .caption = "GAS", .keys = {"W", "Up"}, .color = kAccent});
  // RideButton adds no Button of its own, so the control gets one here to make clicks count.
  CountClicks(gas.node.Add<Button>(), coins, 1);

  Node& dial = Picture(screen, "Dial", "ride_button", BottomLeft(555, 40, 250, 250)).GetNode();
  // The faint arc covers three quarters of the circle, from -135 to 135 degrees, and serves as the
  // scale. The accent arc starts at the same point and lies over it; 0.52 of the circle is about
  // 69 percent of that scale.
  for (const auto& [color, amount] : {std::pair(kWhite.WithAlpha(0.15f), 0.75f), std::pair(kAccent, 0.52f)}) {
    Image& arc = Picture(dial, "Arc", "ring", Fill(12), color);
    arc.fill = Image::Fill::Clockwise;
    arc.fillStart = -135.f;
    arc.fillAmount = amount;
  }
  Number(dial, "Speedometer", "184", Centre(0, 6, 200, 100), {.size = 88});
  Label(dial, "Unit", "KMH", Centre(0, -58, 120, 32), {.size = 26, .color = kMuted});
}

void BuildGallery(Node& screen) {
  ScreenCanvas(screen);
  AddBackdrop(screen);
  Title(screen, "Logo", "KICKSTAND", TopLeft(60, 30, 600, 100),
        {.size = 92, .align = kAlignLeft, .outlined = true});
  Node& tabs = Row(screen, "Tabs", Top(10, 36, 600, 88), 12);
  // Three tabs of 186 and two gaps of 12 take 582 of the row's 600 units. The row also carries the
  // toggle group, which Tab adds with the first of them.
  for (const std::string name : {"BIKES", "PAINT", "RIDERS"})
    Tab(tabs, name, name, Sized(186, 88), name == "BIKES");
  Text& coins = CoinChip(screen, "Wallet", TopRight(190, 44, 280, 72), "12500");
  // CoinChip returns the text inside the chip, so this renames the text's node and leaves "Wallet"
  // on the chip.
  coins.GetNode().SetName("Coins");
  IconButton(screen, "Menu", "settings", TopRight(56, 36, 104, 88));
  AddSettings(screen);
  AddBikeCard(screen);
  AddPrizeList(screen);

  Node& actions = Column(screen, "Actions", TopRight(70, 160, 500, 600), 18);
  Button& race = AccentButton(actions, "Race", "RACE", Sized(500, 128), "sports_score");
  CountClicks(RewardButton(actions, "Buy", "4,800", Sized(500, 100)), coins, -4800);
  VideoButton(actions, "Watch", "WATCH 1/3", Sized(500, 100));
  SecondaryButton(actions, "Garage", "GARAGE", Sized(500, 96), "two_wheeler");
  AccentButton(actions, "Locked", "LOCKED", Sized(500, 96), "lock").button.SetInteractable(false);
  AddRideControls(screen, coins);

  Node& popup = AddPopup(screen, coins);
  // The reference is to the popup's node in the scene, so it holds after this function returns.
  race.onClick.Add(popup, [&popup] { popup.SetActive(true); });
}

}  // namespace

void RegisterTheme() {
  // The sprites need their names before a build can look them up, so this comes ahead of the
  // scene.
  Sprite::RegisterLoader();
  Scenes::Register(
      {.name = "theme", .stages = {[](Node& scene) { BuildGallery(scene.AddChild("Gallery")); }}});
}

// The card and the coin chip are separate children of the root, and the card's button counts up in
// the chip by one for each click.
void BuildSampleCard(Node& root) {
  ScreenCanvas(root);
  Node& card = Card(root, "Card", "PROVING GROUND", TopLeft(56, 48, 540, 370));
  Bar(card, "Grip", TopBand(108, 30, 44), kNitro, 0.7f);
  Switch(card, "Switch", "Late afternoon sun", TopBand(146, 88, 44), true);
  Text& count = CoinChip(root, "Wallet", TopRight(56, 48, 260, 72));
  count.GetNode().SetName("Count");
  CountClicks(AccentButton(card, "Collect", "COLLECT", BottomBand(28, 100, 44), "coin"), count, 1);
}

}  // namespace ks::content::theme
