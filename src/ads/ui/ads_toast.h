#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::ads {

/// A bar and a message over everything, with or without a picture that fills the screen. With the picture it
/// is the game's loading screen.
class AdsToast : public Component {
 public:
  static constexpr std::string_view messageDefault =
      "ADs break!!! We apologize for any inconvenience the advertisement may cause!";
  static inline Global<Ref<AdsToast>> instance;

  Ref<Image> loadingImage;
  Ref<AspectRatioFitter> aspectRatioFitter;
  std::vector<std::string> loadingSpriteInReoucesFolder;  ///< Used in turn.
  int loadingSpriteIndex = 0;
  Ref<Text> message;
  bool isToUpperCase = false;
  std::vector<std::string> messages;  ///< Used in turn when the caller gives none.
  int messageIndex = 0;
  Ref<Node> content;
  Ref<Node> loadingObject;
  Ref<Slider> loadingSlider;

  /// Fills the bar over `durationAutoHide` seconds of game time, and then hides.
  static void ShowLoading(std::string_view message, float durationAutoHide, bool changeImage = false);
  /// The same without the picture. While a loading that changed the picture shows, which is how the game
  /// covers a change of scene, the notice only writes its message on the bar: taking the picture down would
  /// bare the scene half built, as after a video that starts a ride.
  static void ShowNotice(std::string_view message, float durationAutoHide);
  static void HideLoading();
  /// Moves the bar to `process`, within 0..1, and stays.
  static void SetUpdate(std::string_view message, float process, float durationTime, bool showLoadingImage);
  static void ChangeImage();

 private:
  void OnWake() override;
  void Show(std::string_view text, float duration, bool withImage, bool changeImage);
  void ShowMessage(std::string_view text);
  void NextImage();
  void FitImage();
  Tween MoveBar(float to, float duration);
  void Hide();
  void HideNow();

  bool coversSceneChange_ = false;
};

}  // namespace ks::ads
