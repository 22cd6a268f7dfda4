#pragma once

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/fwd.h"
#include "flow/scenes/build_index.h"

namespace ks::ads {
class AdmobInterstitial;
class AdmobMrec;
}  // namespace ks::ads
namespace ks::services {
class InAppUpdate;
}

namespace ks::flow {

/// Runs the launch: game data, services, consent, the start-up ads with the age gate, and then the main and
/// play scenes. No failure along the way stops it. It outlives the splash scene, and destroys itself.
class AdsSplash : public Component {
 public:
  /// While this is set, the game manager leaves the scenes alone.
  static inline Global<bool> IsShowing{true};

  int loadSceneMainIndex = build_index::kMain;
  LoadSceneMode loadSceneMainMode = LoadSceneMode::Single;
  int loadSceneGameIndex = build_index::kFirstPlay;
  LoadSceneMode loadSceneGameMode = LoadSceneMode::Additive;
  Ref<services::InAppUpdate> inAppUpdate;
  Ref<ads::AdmobInterstitial> interAd;  ///< Both are the node's own when not set.
  Ref<ads::AdmobMrec> mrecAd;

  // The age gate. Only the toggle and the privacy button may be left out.
  Ref<Node> actionScreen;
  float autoCloseTime = 10.f;  ///< Seconds; half as many after each change of the year.
  Ref<Button> yearPrevButton, yearNextButton;
  Ref<Text> yearPrevButtonContent, yearNextButtonContent;
  Ref<Text> yearSelectContent;
  Ref<Button> yearConfirmButton;
  Ref<Node> consentNotice;
  Ref<Toggle> igreeToogle;
  Ref<Button> privacyPolicyButton;

  /// How many launches show an interstitial.
  static int ShowInterstitial();
  /// Whether this launch still does. The setter counts one more as shown, whatever it is given.
  static bool IsShowInterstitial();
  static void SetIsShowInterstitial(bool);
  /// Whether the age gate and its ad are still due. The setter likewise only counts.
  static bool IsShowBanner();
  static void SetIsShowBanner(bool);

  int YearSelected() const { return yearSelected_; }
  /// A year that makes the player under 9, or 60 or more, is refused.
  void SetYearSelected(int year);
  bool ConsentIsOn();
  void SetConsentIsOn(bool isOn);

 private:
  void OnWake() override { GetNode().KeepAcrossScenes(); }
  void OnStart() override;
  void OnDestroy() override;

  /// Between any two steps, and between polls.
  static Wait Pause() { return Seconds(0.125f); }

  // ads_splash.cpp
  Routine DOLoad();
  Routine StartServices();
  Routine OfferUpdate();
  Routine StartAdNetwork();
  Routine IELoadMrecOpen();
  Routine IELoadInterOpen();
  Routine IECheckToShowInterOpen();
  Routine ShowStartInterstitial();
  Routine IELoadGameScene();
  Routine LoadScene(int index, LoadSceneMode mode, std::string_view event);
  Routine IEActiveScene();

  // age_gate.cpp
  void SetUpAgeGate();
  void SetUpPrivacyLink();
  void ShowYears(std::string_view centre);
  Routine OpenAgeGate();
  Routine IEAutoClose(float time);
  void ConfirmYear();

  int tempAge_ = 0;  ///< By the year last tried, accepted or not; 0 until then.
  int yearSelected_ = Time::Now().Year() - 16;
  bool consentIsOn_ = false;
};

}  // namespace ks::flow
