/*
 * Builds the screen that follows a run: prize, revive and result panels in one canvas, over a
 * shade and a tap blocker. Every panel gets its own fade and a stage on the right, then binds its
 * widgets to the fields of its hud component, which is left to decide what appears. Several
 * buttons share one rectangle, so no two of those may be visible together. What belongs to a win
 * or a loss, such as confetti and jingles, is listed in the result's winObjs and loseObjs.
 */
#include "content/hud/hud_content.h"
#include "content/hud/hud_parts.h"
#include "content/sound/sounds.h"
#include "device/audio/sound_manager.h"
#include "hud/end_game/ui_decor.h"
#include "hud/end_game/ui_end_game.h"
#include "hud/end_game/ui_result.h"
#include "hud/end_game/ui_result_base.h"
#include "hud/end_game/ui_revice.h"
#include "hud/end_game/ui_reward.h"

namespace ks::content {
namespace {

using namespace theme;
using namespace hud_parts;
using hud::UIResult;

constexpr float kStageWidth = 900.f;
constexpr float kShadeAlpha = 0.82f;
constexpr float kButtonHeight = 108.f;

/// The medium rectangle takes the left of the screen and the wallet its top, so each panel stands on the
/// right.
Node& AddStage(Node& panel) { return Box(AddClearArea(panel), "Stage", Right(60, -50, kStageWidth, 810)); }

Text& AddBanner(Node& stage, std::string name, std::string_view text, Rgba color,
                const At& at = Top(0, 0, 720, 104)) {
  // The plate is named before the move below gives the name away: "ResultTitle" yields a plate
  // "ResultTitleBanner" and a text "ResultTitle".
  Image& plate = Plate(stage, name + "Banner", at, color);
  Enamel(plate, color);
  return Title(plate.GetNode(), std::move(name), text, Fill(28, 28, 0, 0), {.size = 66});
}

// Lays out one row 64 high. The coin, 48 high, sits 8 down to centre it, and the number ends 98
// from the edge: 40 of margin, the coin and a gap of 10.
Text& AddSum(Node& bill, std::string name, std::string_view caption, float y, float size, Rgba color) {
  Title(bill, "Caption", caption, TopLeft(44, y, 220, 64),
        {.size = size * 0.75f, .color = kMuted, .align = kAlignLeft});
  Picture(bill, "Coin", "coin", TopRight(40, y + 8, 48, 48));
  return Number(bill, std::move(name), "0", TopRight(98, y, 190, 64),
                {.size = size, .color = color, .align = kAlignRight});
}

/// Pinned over the end of the title, in the stage's top corner, well away from the rider: the finish shot
/// holds the rider left of the middle of the screen, and a crash's camera in the middle, where the stage
/// begins at 16:9 and 4:3.
void AddRank(Node& stage, UIResult& result) {
  Node& medal = Box(stage, "Rank", TopRight(-6, -28, 256, 256));
  // The negative inset spreads the rays 130 past the medal on every side, to 516 across. They are
  // a win object while the medal is not, so a lost run can show its rank without them.
  result.winObjs.emplace_back(AddRays(medal, Fill(-130), kGold.WithAlpha(0.5f)).GetNode());
  Picture(medal, "Shadow", "halo", Fill(-40), kInk);
  result.rankImage = Picture(medal, "Medal", "rosette", Fill(-10));
  result.rankText = Title(medal, "RankText", "", Fill(34), {.size = 96, .outlined = true});
}

void AddBill(Node& stage, UIResult& result) {
  Node& bill = Panel(stage, "Bill", TopRight(0, 240, 540, 270));
  result.levelReward = AddSum(bill, "LevelReward", "REWARD", 22, 44, kWhite);
  result.bounusReward = AddSum(bill, "BonusReward", "BONUS", 90, 44, kWhite);
  Picture(bill, "Rule", "", TopBand(166, 2, 40), kMuted.WithAlpha(0.35f));
  result.totalReward = AddSum(bill, "TotalReward", "TOTAL", 184, 60, kGold);
}

void AddResultButtons(Node& stage, UIResult& result) {
  const At main = Bottom(0, 150, 620, 124);
  const ButtonParts video = VideoButton(stage, "TripleByVideo", "", main);
  Picture(video.face, "Coin", "coin", Right(44, 0, 72, 72));
  result.buttonScaleRewardByAds = video.button;
  result.totalRewardScaledByAds = video.label;
  result.scaleReward = Tag(video.face, "Times", "X3", TopLeft(-10, -22, 110, 60));
  result.scaleReward->style.size = 46.f;
  const ButtonParts free = RewardButton(stage, "TripleFree", "", main);
  Tag(free.face, "Times", "FREE X3", TopLeft(-10, -22, 190, 56));
  result.buttonScaleRewardFTUE = free.button;
  result.totalRewardScaledFTUE = free.label;
  result.buttonRestart = AccentButton(stage, "Restart", "RESTART", main, "replay").button;

  result.buttonTryAgain =
      IconButton(stage, "TryAgain", "replay", Bottom(-310, 10, kButtonHeight, kButtonHeight));
  Button& noScale = SecondaryButton(stage, "NoScale", "CONTINUE", Bottom(0, 10, 460, kButtonHeight));
  result.buttonNoScale = noScale;
  // As a child it comes and goes with that button. Unlike the screen's own Home, it pays.
  Button& home = IconButton(noScale.GetNode(), "Home", "home", Centre(310, 0, kButtonHeight, kButtonHeight));
  // The fields of the plainer screen for a lost run, which no flow opens, bound to this one's widgets.
  auto& plain = result.GetNode().Add<hud::UIGameOverBase>();
  // Copies result.anim, so the fade must have been added before the buttons.
  plain.anim = plain.animResult = result.anim;
  plain.buttonBack = home;
  plain.buttonRestart = result.buttonRestart;
  plain.buttonNext = noScale;
  // Next() goes by nextAction, so Main is set for this one call and taken back afterwards; left in
  // place, it would send a later CONTINUE home as well.
  home.boundClick.Add(result, [&result] {
    result.nextAction = UIResult::NextAction::Main;
    result.Next();
    result.nextAction = UIResult::NextAction::Next;
  });
}

/// Paper that keeps falling over the whole screen.
Node& AddConfetti(Node& root) {
  using Property = UiClip::Property;
  constexpr int kPieces = 80;
  constexpr float kDrop = 1560.f;
  constexpr std::array kColors{kGold, kAccent, kReward, kNitro, kVideo, kWhite};
  // The fixed seed gives the same shower each time. One stream feeds all the draws, so adding a
  // draw changes the pieces after it.
  RandomStream random(7);
  Node& confetti = Box(root, "Confetti");
  auto& decor = confetti.Add<hud::UIDecor>();
  for (int i = 0; i < kPieces; ++i) {
    const At at = Anchored({random.Value(), 1.f}, 0, 0, random.Range(10.f, 16.f), random.Range(18.f, 30.f));
    Node& piece = Picture(confetti, "Paper", "", at, random.Pick(kColors)).GetNode();
    const float time = random.Range(3.f, 10.f);
    // The three tracks last as long as the clip, so a piece returns to its start in one jump. To
    // hide that, kDrop must exceed the screen's height; the start is at least 30 above the top
    // edge. Speeds range from 159 units a second (1590 in 10 s) to 820 (2460 in 3 s).
    const auto over = [time](float from, float to) { return Curve::Linear({{0.f, from}, {time, to}}); };
    auto& animator = piece.Add<UiAnimator>();
    // The assignment yields the string just set, so the clip's key and the name played on enabling
    // can't differ.
    animator.clips[animator.playOnEnable = "Fall"] = {
        .length = time,
        .loop = true,
        .tracks = {{piece, Property::Y, over(random.Range(30.f, 900.f), -kDrop)},
                   {piece, Property::X, over(0.f, random.Range(-200.f, 200.f))},
                   {piece, Property::Roll, over(0.f, random.Range(-900.f, 900.f))}}};
    decor.anims.emplace_back(animator);
  }
  return confetti;
}

UIResult& AddResult(Node& root) {
  auto& result = root.Add<UIResult>();
  result.anim = AddFade(root);
  // First, second and third place, then the lost run; an entry holds a title, the medal's text and
  // a colour.
  result.titleDatas = {{"YOU WIN!", "1ST", kGold},
                       {"GREAT RIDE!", "2ND", Rgba::Hex(0xd5e0f5)},
                       {"WELL DONE!", "3RD", Rgba::Hex(0xe8904e)},
                       {"MISSION FAILED", "OUT", kDamage}};
  // Added before the stage, so the paper falls behind the panels, and to the root, so it isn't
  // confined to the clear area.
  result.winObjs.emplace_back(AddConfetti(root));
  Node& stage = AddStage(root);
  result.titleText = AddBanner(stage, "ResultTitle", "", kAccent, TopLeft(44, 0, 660, 104));
  result.levelName = Title(Panel(stage, "LevelBanner", TopLeft(114, 112, 480, 60)), "LevelName", "",
                           Fill(24, 24, 0, 0), {.size = 34, .color = kMuted});
  AddRank(stage, result);
  AddBill(stage, result);
  AddResultButtons(stage, result);
  // Without this, sums left from an earlier showing could still be seen as the panel fades in.
  result.anim->onShowStart.Add(result, [&result] {
    for (const Ref<Text>& sum : {result.levelReward, result.bounusReward, result.totalReward})
      sum->SetText("0");
  });
  return result;
}

hud::UIReward& AddPrize(Node& root) {
  auto& prize = root.Add<hud::UIReward>();
  prize.anim = AddFade(root);
  Node& stage = AddStage(root);
  Picture(stage, "Glow", "halo", Top(0, -20, 680, 680), kMuted.WithAlpha(0.8f));
  AddRays(stage, Top(0, 0, 640, 640), kGold.WithAlpha(0.4f));
  AddBanner(stage, "PrizeTitle", "NEXT PRIZE", kVideo);

  Node& progress = Box(stage, "Progress", Top(0, 130, 400, 400));
  prize.processReward = prize.processTransform = progress;
  prize.defaultThumbnail = prize.defaultThumbnailBackground = SpriteNamed("gift");
  prize.processImageBackround = Picture(progress, "Empty", "gift", Top(0, 0, 320, 320), Rgba::Hex(0x39446e));
  prize.processImageFill = Picture(progress, "Full", "gift", Top(0, 0, 320, 320));
  // The bright gift lies exactly over the dim one and is uncovered from below, so progress reads
  // as a rising level.
  prize.processImageFill->fill = Image::Fill::FromBottom;
  // Right-aligned against a separate sign: from 5 to 100 the digits grow to the left and the sign
  // stays put.
  prize.processPercent = Number(progress, "Percent", "", Bottom(-58, 0, 170, 80),
                                {.size = 76, .align = kAlignRight, .outlined = true});
  Number(progress, "Sign", "%", Bottom(58, 0, 70, 70), {.size = 54, .color = kGold, .outlined = true});
  prize.rewardThumbnail = Picture(stage, "Prize", "gift", Top(0, 120, 400, 400));
  prize.rewardThumbnail->preserveAspect = true;

  const At main = Bottom(0, 140, 520, 120);
  const At second = Bottom(0, 10, 420, 100);
  prize.claimByAdButton = VideoButton(stage, "ClaimPrize", "CLAIM", main).button;
  const ButtonParts more = VideoButton(stage, "AddProgress", "", main);
  prize.addProcessByAdButton = more.button;
  prize.addProcessByAdButtonContent = more.label;
  prize.noThankButton = SecondaryButton(stage, "SkipPrize", "NO THANKS", second).button;
  prize.selectButton = AccentButton(stage, "SelectPrize", "SELECT", second).button;
  return prize;
}

hud::UIRevice& AddRevive(Node& root) {
  auto& revive = root.Add<hud::UIRevice>();
  revive.anim = AddFade(root);
  Node& stage = AddStage(root);
  // The run is lost: the title wears the colour of damage, and the only hot colour left is the way back in.
  AddBanner(stage, "ReviveTitle", "RIDE ON?", kDamage);
  Node& clock = Picture(stage, "Clock", "ride_button", Top(0, 160, 320, 320)).GetNode();
  // The time already gone stays visible as a dim track, so a short arc still reads as a clock.
  Picture(clock, "Track", "ring", Fill(), kSteel.WithAlpha(0.6f));
  revive.reviceCountDownCircle = Picture(clock, "Circle", "ring", Fill(), kGold);
  revive.reviceCountDownCircle->fill = Image::Fill::Clockwise;
  revive.reviceCountDownNumber = Number(clock, "ReviveCount", "", Fill(), {.size = 170});
  const At main = Bottom(0, 140, 520, 120);
  revive.buttonReiceFree = AccentButton(stage, "ReviveFree", "REVIVE", main, "favorite").button;
  revive.buttonReiceByAds = VideoButton(stage, "ReviveByVideo", "REVIVE", main).button;
  revive.buttonReviceNoThanks =
      SecondaryButton(stage, "DeclineRevive", "NO THANKS", Bottom(0, 10, 420, 100)).button;
  return revive;
}

/// The jingles play when the result shows its win or lose objects.
void AddJingle(Node& parent, std::string_view sound, std::vector<Ref<Node>>& shownWith) {
  Node& node = Box(parent, "Jingle");
  auto& animator = node.Add<UiAnimator>();
  // One event at time 0 starts the sound as soon as the node is enabled, which is why the node
  // goes into the caller's list. The audio is loaded while the screen is built, not when it is
  // first heard.
  animator.clips[animator.playOnEnable = "Play"] = {
      .events = {
          {0.f, [clip = Resources::Load<AudioClip>(sound)] { device::SoundManager::PlayClip(clip); }}}};
  shownWith.emplace_back(node);
}

}  // namespace

void BuildEndGame(Node& root) {
  ScreenCanvas(root, kEndGameOrder);
  Node& screen = Box(root, "UIEndGame");
  // Dark behind the panels only: the rider keeps the light.
  Image& fade = Picture(screen, "Fade", "", Right(800, 0, 460, 2000), kInk.WithAlpha(kShadeAlpha));
  // This strip spans 800 to 1260 from the right edge and leads from clear into the solid shade
  // beside it. The stage, 60 to 960 from that edge, overlaps the strip by 160.
  fade.shadeAcross = true;
  fade.shadeFrom = kWhite.WithAlpha(0.f);
  Picture(screen, "Shade", "", Right(0, 0, 800, 2000), kInk.WithAlpha(kShadeAlpha));
  // Invisible, but it takes the taps that miss a button, so nothing beneath the screen reacts. It
  // comes before the panels, or it would cover their buttons.
  Picture(screen, "Blocker", "", Fill(), kClear).raycastTarget = true;

  auto& end = screen.Add<hud::UIEndGame>();
  // AddFade turns playWithParent off, so showing the screen doesn't bring up the three panels by
  // itself.
  end.anim = AddFade(screen);
  end.soundFirework = Resources::Load<AudioClip>(sounds::kFirework);
  end.uiReward = AddPrize(Box(screen, "UIReward"));
  end.uiRevice = AddRevive(Box(screen, "UIRevice"));
  Node& result = Box(screen, "UIResult");
  end.uiResult = AddResult(result);
  AddJingle(result, sounds::kWin, end.uiResult->winObjs);
  AddJingle(result, sounds::kLose, end.uiResult->loseObjs);
}

}  // namespace ks::content
