/*
 * Turns a tap into either a posted booster event or a video request, depending on the stock.
 * Whoever runs the booster answers with start, update and end messages, which fill the image and
 * hold `isBoosterActive_` between the first and the last. The stock itself is changed only through
 * `SetTotal`; neither a tap nor an earned video touches it here.
 */
#include "hud/boosters/ui_button_boost.h"

#include "data/hub/data_manager.h"
#include "device/vibration_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/framework/event_dispatcher.h"
#include "foundation/state/game_state_manager.h"
#include "hud/ad_requests.h"
#include "hud/set_shown.h"
#include "widgets/ui_toast.h"

namespace ks::hud {

using foundation::GameState;
using foundation::GameStateManager;

void UIButtonBoost::OnStart() {
  button->onClick.Add(this, &UIButtonBoost::Activate);
  ShowProcess(0.f, true);
}

void UIButtonBoost::OnEnable() {
  if (!data::DataManager::GameConfig()) return;
  const GameState state = GameStateManager::CurrentState();
  if (state == GameState::Play) button->SetInteractable(true);
  // Clears a lock left by a booster whose end message did not arrive while the button was
  // disabled.
  isBoosterActive_ = false;
  // Coming back to Play from a state other than Ready keeps the fill as it was.
  const bool runBegins = state == GameState::Init || state == GameState::Ready ||
                         (state == GameState::Play && GameStateManager::Last() == GameState::Ready);
  if (runBegins) processImage->fillAmount = 0.f;
  SetShown(activeBooter, total_ > 0);
  DrawCount(total_);
}

void UIButtonBoost::SetTotal(int value) {
  if (std::exchange(total_, value) != value) DrawCount(value);
}

void UIButtonBoost::Activate() {
  if (GameStateManager::CurrentState() != GameState::Play || isBoosterActive_)
    return widgets::UIToast::ShowNotice("Booster is Active...");
  if (total_ > 0) {
    device::VibrationManager::Vibrate(1);
    return foundation::EventDispatcherExtension::PostEvent(*this, static_cast<int>(activeByEventId));
  }
  const std::string name(ToText(activeByEventId));
  WatchVideo(this, name, name + GameModeSuffix(), [this] { AddMoreItem(getByAds); });
}

void UIButtonBoost::StartBoosterValue(const MessageBooster& message) {
  if (message.eventID != activeByEventId) return;
  isBoosterActive_ = true;
  ShowProcess(message.process, true);
  SetShown(buttonGetByAds, false);
}

void UIButtonBoost::UpdateBoosterValue(const MessageBooster& message) {
  if (message.eventID == activeByEventId) ShowProcess(message.process, false);
}

void UIButtonBoost::EndBoosterValue(const MessageBooster& message) {
  if (message.eventID != activeByEventId) return;
  ShowProcess(message.process, true);
  // Until this is cleared, `Activate` answers a tap with the notice.
  isBoosterActive_ = false;
  DrawCount(total_);
}

void UIButtonBoost::ShowProcess(float process, bool interactable) {
  button->SetInteractable(interactable);
  // A process of 0 hides the active mark, so an end message carrying 0 also switches it off.
  SetShown(activeBooter, process > 0.f);
  processImage->fillAmount = process;
}

}  // namespace ks::hud
