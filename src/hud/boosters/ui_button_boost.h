#pragma once

#include "hud/boosters/booster_stock.h"

namespace ks::hud {

KS_ENUM(BoostEventID, None = 0, OnBoostStart = 100, OnBoostUpdate = 101, OnBoostEnd = 102, BoostNitro = 1000,
        BoostShield = 1001);

struct MessageBooster {
  BoostEventID eventID = BoostEventID::None;
  float process = 0.f;  ///< From 0 to 1.
  float totalTime = 0.f;
  float elapsed = 0.f;
  Ref<Node> target;
};

/// A booster button that speaks through the event bus. Its scene must listen there, and send it the messages.
class UIButtonBoost : public BoosterStock {
 public:
  BoostEventID activeByEventId = BoostEventID::None;
  Signal<int> AddMoreItem;  ///< A video has earned this many.
  Ref<Button> button;
  Ref<Node> activeBooter;

  int Total() const { return total_; }
  void SetTotal(int value);

  // These ignore the messages of other boosters.
  void StartBoosterValue(const MessageBooster& message);
  void UpdateBoosterValue(const MessageBooster& message);
  void EndBoosterValue(const MessageBooster& message);
  void ChangeSprite(const SpriteRef& sprite) { SetIcon(sprite); }

 private:
  void OnStart() override;
  void OnEnable() override;
  void Activate();
  void ShowProcess(float process, bool interactable);

  int total_ = 1;
  bool isBoosterActive_ = false;
};

}  // namespace ks::hud
