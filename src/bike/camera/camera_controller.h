#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/camera_brain.h"
#include "engine/animation/free_look_camera.h"
#include "engine/engine.h"

namespace ks::bike {

class BikeController;

/// Films one bike in the mode that the player chose. It wakes when the bike becomes the player's, and then
/// leaves the bike's tree so that it goes on while the bike is hidden.
class CameraController : public Component {
 public:
  /// `None` asks for the saved mode, and `Crash` is shown as `TPS1`.
  KS_MEMBER_ENUM(CameraMode, None, TPS1, TPS2, FPS, Wheel, Cinematic, Crash = 99);

  /// One virtual camera: free-look for `TPS1` and `TPS2`, plain for the other modes.
  struct CameraData {
    CameraMode mode = CameraMode::None;
    Ref<VirtualCameraBase> virtualCamera;
    Vec3 winLoseOffset = kZero;  ///< Moves the bike aside for the result screens.

    // Taken when the controller wakes.
    Ref<VirtualCamera> normalCamera;
    Ref<FreeLookCamera> freeLookCamera;
    Ref<CameraOffset> cameraOffset;
    Ref<Node> initialFollow, initialLookAt;
    Vec3 startOffset = kZero;
    Vec3 orbitCenter = kZero;
    Vec3 followStartPosition = kZero;
    Vec3 aimStartPosition = kZero;
    bool isUpdateOrbitCenter = false;
    bool isMaxAngle = false;  ///< This drag has swung the camera past `angleToCenter`.
  };

  static constexpr std::string_view keyCameraMode = "cameraMode";
  static inline Global<Ref<CameraController>> instance;

  std::vector<CameraData> cameraDatas;  ///< In switching order; at least one.
  Ref<BikeController> bikeController;
  Ref<CameraBrain> brain;  ///< The main camera's, when unset.
  Ref<Node> CinematicFollow;
  Ref<Node> cinematicParent;  ///< What the cinematic camera circles: the bike, or its wreck.

  // Third person. Angles in degrees, rates per second.
  float minFOV = 60.f;
  float maxFOV = 80.f;  ///< At the bike's top speed.
  float FOV_smoother = 5.f;
  float nitroBonusPOV = 10.f;
  float wheelieBonusPOV = 3.f;  ///< Added in a wheelie, taken away in a stoppie.
  Ref<Node> orbitTarget;        ///< What a drag swings the camera around.
  float angleToCenter = 60.f;
  float orbitCenterStayTime = 2.f;  ///< Seconds after the last drag.
  float maxSpeedAngle = 25.f;       ///< Dive at which a jump tilts the camera fully.
  float maxOrbitOffset = 0.25f;     ///< That tilt, on the vertical axis.
  float offsetOrbitYChangeSpeed = 2.f;
  /// Metres round the wreck and the thrown rider that the chase view keeps in the picture, beside both.
  float wreckMargin = 1.4f;

  // First person. Offsets are those at full lean or at `maxWheelieAngle`.
  Curve FPSLeanCurve;
  Vec3 FPSFollowLeanOffset = kZero;
  float FPSFollowerAngleOffset = 0.f;  ///< How much of the bike's lean is left in the view.
  Vec3 FPSAimOffset = kZero;
  Vec3 wheelieFollowOffset = kZero;
  Vec3 wheelieAimOffset = kZero;
  float leanSpeed = 3.f;
  float centerFOV = 52.f;
  float leanMaxFOV = 70.f;
  float centerNearClipPlane = 0.3f;
  float leanMaxFOVNearClipPlane = 0.1f;
  float maxWheelieAngle = 60.f;

  using OnModeChangedDelegate = Signal<CameraMode>;
  OnModeChangedDelegate OnCameraChanged;  ///< After every change of mode.

  /// What the rig of the bike of that name is called once it has left the bike.
  static std::string NameFor(std::string_view bikeName);
  /// Sets the mode of the `instance`, if there is one. The four riding modes are also saved.
  static void SetCamera(CameraMode mode);

  /// `None` until the controller wakes.
  CameraMode Mode() const { return mode_; }
  void SetMode(CameraMode value);
  /// Makes the entry for that mode current, or else the first, and gives its mode.
  CameraMode CheckMode(CameraMode value);
  /// Goes on to the next entry, and saves the choice.
  void SwitchCamera();

  void SetCameratarget(Ref<Node> followTarget, Ref<Node> lookAtTarget, bool skipCinematic);
  void ResetCameratarget();
  void SetCinematicTarget(Ref<Node> parent) { cinematicParent = parent; }
  /// `delta.x` is in degrees; a `delta.y` of 1 goes from the lowest view to the highest.
  void OnOrbitUpdate(Vec2 delta);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

  CameraData& CurrentCameraData() { return cameraDatas[currentCameraIndex_]; }
  CameraData* Find(CameraMode mode);
  /// The current camera, in the third-person modes only.
  FreeLookCamera* ThirdPersonCamera();
  void Prepare(CameraData& data) const;
  void ChangeMode(CameraMode value);
  void SetChangeCamera(CameraMode mode);
  void ChooseBlend(CameraMode mode);

  void UpdateBinding();
  void UpdateFieldOfView();
  void UpdateResultOffset();
  void UpdateFirstPerson();
  void UpdateCinematic();
  void UpdateOrbitCenter(bool orbiting);
  void UpdateJumpTilt();
  void EaseTilt(float goal, float rate);
  void UpdateWreckFrame();
  /// Gives the chase cameras back their own targets, however the crash ended.
  void LeaveWreckFrame();

  CameraMode mode_ = CameraMode::None;
  size_t currentCameraIndex_ = 0;
  BlendStyle defaultBlendStyle_ = BlendStyle::EaseInOut;
  bool isInit_ = false;

  Ref<Node> FPSFollow_;
  Vec3 fpsStartFollowOffset_ = kZero;
  Vec3 fpsStartAimOffset_ = kZero;
  Vec3 cinematicFollowStartPosition_ = kZero;
  Vec3 cameraOffset_ = kZero;
  float FPSLeanTime_ = 0.f;
  float lastOrbit_ = 0.f;
  float currentOffset_ = 0.f;  ///< The jump tilt applied so far.
  float smoothFOV_ = 60.f;
  float smoothAIR_ = 0.f;

  // A wreck is filmed from beside the line from the bike to its thrown rider, far enough back to see both.
  Ref<Node> wreckFrame_;  ///< Between them, facing away from the camera.
  Ref<Node> wreckAim_;
  Ref<Node> framedWreck_;  ///< The wreck of the crash that the frame was made for.
  Vec3 wreckHeading_ = kZero;
  float wreckShare_ = 0.f;     ///< Of the way from following the rider alone to framing both.
  float wreckPullBack_ = 0.f;  ///< Metres beyond the ring that the camera stands back, to fit them in.
};

}  // namespace ks::bike
