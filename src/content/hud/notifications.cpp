#include "content/hud/hud_parts.h"
#include "content/sound/sounds.h"
#include "engine/ui/keep_clear.h"
#include "hud/dashboard/gauges.h"
#include "hud/notifications/notification_manager.h"
#include "world/racing/start_lights.h"

namespace ks::content::hud_parts {
namespace {

using namespace theme;
using Property = UiClip::Property;

constexpr int kTrickCards = 3;
constexpr Vec2 kTrickCardSize{520, 112};
constexpr float kTrickCardTop = 40.f;          // In free ride, where no mission panel shows.
constexpr float kTrickCardUnderPanel = 156.f;  // While a mission's panel shows at the top.
// Just under a trick card below the mission panel, and above the rider's helmet at 16:9, where the view is
// shortest.
constexpr float kProcessBarTop = kTrickCardUnderPanel + kTrickCardSize.y + 10.f;
constexpr float kCountStep = 0.8f;
constexpr float kBlink = 0.001f;  // Less than any frame.

/// A panel that lets fingers through to the camera's drag area.
Node& Backing(Node& parent, std::string name, const At& at) {
  Node& panel = Panel(parent, std::move(name), at);
  panel.Get<Image>()->raycastTarget = false;
  return panel;
}

Image& Emblem(Node& parent, std::string name, std::string_view sprite, const At& at) {
  Image& image = Picture(parent, std::move(name), sprite, at);
  image.preserveAspect = true;
  return image;
}

/// A trick's offer comes up only in free ride, where its heading would hide a card standing under the mission
/// panel's place; so there the cards stand at the top, and they move down only while the panel shows.
class TrickCardPlace final : public Component {
 public:
  std::vector<Ref<hud::UIMiniMissionNotification>> cards;
  Ref<hud::UITimelimitedNotification> panel;
  Vec2 alone, underPanel;

 private:
  // A card takes its place when it shows, so one that is up does not jump.
  void OnLateUpdate() override {
    const Vec2 place = panel->IsShow() ? underPanel : alone;
    for (const Ref<hud::UIMiniMissionNotification>& card : cards) card->startPosition = place;
  }
};

hud::UIMiniMissionNotification& AddTrickCard(Node& area) {
  const At at = Top(0, kTrickCardTop, kTrickCardSize.x, kTrickCardSize.y);
  Node& root = Backing(area, "TrickCard", at);
  root.Add<KeepClear>();  // A checkpoint's sign must not stand over its figures.
  auto& card = root.Add<hud::UIMiniMissionNotification>();
  card.startPosition = at.position;
  // A finished trick lingers, so that its pay can be read.
  card.hideDuration = 1.f;
  card.hideEase = Ease::InQuart;
  Enamel(Plate(root, "Flash", Left(0, 0, 124, 112), kAccent), kAccent);
  card.missionIcon = Emblem(root, "TrickIcon", "star", Left(18, 0, 88, 88));
  card.missionDescriptionText = Title(root, "TrickName", "", TopLeft(146, 10, 210, 38),
                                      {.size = 30, .color = kMuted, .align = kAlignLeft});
  card.missionProcessText =
      Number(root, "TrickValue", "", BottomLeft(140, 8, 210, 60), {.size = 52, .align = kAlignLeft});
  Emblem(root, "Coin", "coin", Right(22, 0, 48, 48));
  card.totalRewardText = Number(root, "TrickReward", "", Right(76, 0, 100, 60),
                                {.size = 46, .color = kGold, .align = kAlignRight});
  return card;
}

hud::UIColectNotification& AddCollectToast(Node& area) {
  const At at = TopRight(44, 300, 300, 104);
  Node& root = Backing(area, "CollectToast", at);
  auto& toast = root.Add<hud::UIColectNotification>();
  toast.startPosition = at.position;
  toast.cashIcon = SpriteNamed("coin");
  toast.timeIcon = SpriteNamed("stopwatch");
  toast.collectIcon2 = Emblem(root, "SecondIcon", "coin", Left(48, 10, 60, 60));
  toast.collectIcon = Emblem(root, "Icon", "coin", Left(18, -2, 76, 76));
  toast.textCollectValue = Number(root, "CollectValue", "", TopRight(28, 6, 160, 60),
                                  {.size = 54, .color = kGold, .align = kAlignRight});
  toast.description = Title(root, "CollectName", "", BottomRight(34, 8, 160, 32),
                            {.size = 26, .color = kMuted, .align = kAlignRight});
  return toast;
}

hud::UITimelimitedNotification& AddMissionPanel(Node& area) {
  const At at = Top(0, 40, 640, 104);
  Node& root = Row(area, "MissionPanel", Top(70, 40, at.size.x, at.size.y), 4.f);
  root.Add<CanvasGroup>().alpha = 0.f;
  auto& panel = root.Add<hud::UITimelimitedNotification>();
  panel.showPositionY = at.position.y;
  panel.hidePositionY = at.size.y;
  panel.targetIcon = SpriteNamed("race_flag");
  panel.jumpIcon = SpriteNamed("star");
  panel.checkPointIcon = SpriteNamed("race_flag");

  // Signs in the world, a checkpoint's or a drop-off's, fade under it while it shows.
  Node& target = Backing(root, "Standing", Sized(280, 104));
  target.Add<KeepClear>();
  panel.targetGroup = target;
  panel.missionIcon = Emblem(target, "Icon", "race_flag", Left(22, 0, 72, 72));
  panel.targetDescription =
      Title(target, "StandingName", "", TopRight(20, 6, 160, 32), {.size = 26, .color = kMuted});
  panel.targetValue =
      Number(target, "StandingValue", "", BottomRight(26, 4, 160, 66), {.size = 62, .color = kGold});

  Node& time = Backing(root, "Clock", Sized(356, 104));
  time.Add<KeepClear>();
  panel.timeGroup = time;
  Emblem(time, "Icon", "stopwatch", Left(20, 0, 64, 64));
  panel.timeText = Number(time, "TimeLeft", "", Fill(88, 22, 0, 0), {.size = 48});
  // The start count's sounds count the last seconds down too, so that running out of time is heard.
  panel.runningOutSeconds = 5.f;
  panel.clockColor = panel.timeText->color;
  panel.runningOutColor = kDamage;
  panel.tickSound = Resources::Load<AudioClip>(sounds::kCountdownBeep);
  panel.timeUpSound = Resources::Load<AudioClip>(sounds::kCountdownGo);
  return panel;
}

/// One figure that slams in at `start`, and fades before the next. It is whole from its first frame: fading
/// in while it is still large would lay a veil of its colour over the field.
void AddCount(Node& root, UiClip& clip, std::string_view text, Rgba color, float start) {
  Node& count = Box(root, fmt::format("Count{}", text), Centre(0, 170, 600, 260));
  count.Add<CanvasGroup>().alpha = 0.f;
  Picture(count, "Glow", "halo", Sized(520, 520), color.WithAlpha(0.45f));
  Title(count, "Figure", text, Fill(), {.size = 230, .color = color, .outlined = true});
  const float end = start + kCountStep;
  clip.tracks.push_back(
      {count, Property::Scale, Curve::Eased({{start, 1.6f}, {start + 0.16f, 1.f}, {end, 0.88f}})});
  clip.tracks.push_back(
      {count, Property::Alpha,
       Curve::Linear({{start, 0.f}, {start + kBlink, 1.f}, {end - 0.12f, 1.f}, {end, 0.f}})});
}

hud::UICountdownText& AddCountdown(Node& area) {
  Node& root = Box(area, "Countdown");
  auto& countdown = root.Add<hud::UICountdownText>();
  countdown.sounds = {Resources::Load<AudioClip>(sounds::kCountdownBeep),
                      Resources::Load<AudioClip>(sounds::kCountdownGo)};
  UiClip clip{.length = 4 * kCountStep + 0.05f};
  for (int step = 0; step < 4; ++step) {
    const bool isGo = step == 3;
    const float start = static_cast<float>(step) * kCountStep;
    AddCount(root, clip, isGo ? "GO!" : ToText(3 - step), isGo ? kReward : kGold, start);
    clip.events.push_back({start, [&countdown, isGo, step] {
                             countdown.PlaySound(isGo ? 1 : 0);
                             world::StartLights::Show(step);
                           }});
  }
  clip.events.push_back({3 * kCountStep, [&countdown] { countdown.CountdownCompleted(); }});
  clip.events.push_back({4 * kCountStep, [&countdown] { countdown.Hide(); }});
  // Beside the figures, level with their foot, on the side of the road: the field ahead and the name on the
  // finish arch stay in sight through the count, and the band at the top middle is left to the toasts. It
  // keeps below the minimap and the developers' row, and above the controls on the left, at 4:3 to 21:9.
  Node& plate = Backing(root, "MissionPlate", Centre(-580, 58, 440, 60));
  countdown.raceText = Title(plate, "MissionTitle", "", Fill(24, 24, 0, 0), {.size = 38});

  auto& animator = root.Add<UiAnimator>();
  animator.realTime = false;  // It waits for an ad.
  animator.clips[animator.playOnEnable = "Count"] = std::move(clip);
  root.SetActive(false);
  return countdown;
}

void AddProcessBar(Node& area) {
  Node& root = Backing(area, "ProcessBar", Top(0, kProcessBarTop, 520, 104));
  auto& bar = root.Add<hud::UIProcessBar>();
  bar.titleText = Title(root, "ProcessTitle", "", TopBand(8, 46, 30), {.size = 34});
  bar.imageFiller = Bar(root, "Process", BottomBand(16, 30, 34), kReward, 0.f);
}

}  // namespace

void AddNotifications(Node& area) {
  auto& manager = area.Add<hud::GP_UINotificationManager>();
  auto& place = area.Add<TrickCardPlace>();
  for (int i = 0; i < kTrickCards; ++i) place.cards.emplace_back(AddTrickCard(area));
  manager.missionNotifications = place.cards;
  manager.UIColect = AddCollectToast(area);
  manager.timelimitedNotification = place.panel = AddMissionPanel(area);
  place.alone = place.cards.front()->startPosition;
  // The pivot is the card's middle, so its height counts.
  place.underPanel = Top(0, kTrickCardUnderPanel, kTrickCardSize.x, kTrickCardSize.y).position;
  manager.countdownText = AddCountdown(area);
  AddProcessBar(area);
}

}  // namespace ks::content::hud_parts
