#pragma once

#include <map>

#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "foundation/enums.h"
#include "hud/popups/slowing_popup.h"

namespace ks::hud {

/// Offers a mission, and accepts it when its count-down ends, unless the player is free of ads.
class UIMissionRequest : public SlowingPopup {
 public:
  static inline Global<Ref<UIMissionRequest>> instance;
  static inline Global<bool> isShow;  ///< While its node is active.

  Ref<Image> icon;  ///< Optional.
  Ref<Text> descriptionText, textAutoAccept;
  Ref<Button> acceptButton, decilineButton;
  std::vector<SpriteRef> iconSprites;
  /// Shows the offered kind of mission in the picture it has on the map, when the kind has one. Optional.
  Ref<Image> kindIcon;
  std::map<foundation::GameMode, SpriteRef> kindSprites;

  /// Replaces an offer that is on screen. A request that cannot be shown is dropped, and neither action runs.
  static void Request(std::string_view description, std::string id, foundation::GameMode mode,
                      Callback onAcceptSuccess, Callback onDeciline, int autoAcceptTime);
  static void Hide();
  void DecilineQuest() { Answer(onDeciline_, "deciline_"); }

 private:
  void OnWake() override;
  void OnEnable() override { isShow = true; }
  void OnDisable() override { isShow = false; }
  void ShowOffer(std::string_view description, foundation::GameMode mode);
  void Withdraw();
  void Accept() { Answer(onAccept_, "accept_"); }
  void Answer(const Callback& action, std::string_view itemPrefix);

  Callback onAccept_, onDeciline_;
  int autoAccept_ = 5;
  std::string missionId_;
  bool awaitsAnswer_ = false;
};

}  // namespace ks::hud
