#include "device/audio/audio_listener_target.h"

#include "device/audio/music_manager.h"
#include "engine/render/camera.h"

namespace ks::device {
namespace {

using foundation::GameState;

/// Sits on the camera that carries the listener, and sets the listener down before going with its scene.
class ListenerCarrier : public Component {
  void OnDestroy() override {
    if (!AudioListenerTarget::instance) return;
    Node& listener = AudioListenerTarget::instance->GetNode();
    if (listener.Parent() != &GetNode()) return;
    listener.SetParent(nullptr);
    listener.KeepAcrossScenes();
  }
};

}  // namespace

void AudioListenerTarget::SetOffsetDistace(Vec3 offset) {
  if (instance) instance->GetNode().SetLocalPosition(offset + instance->distance);
}

void AudioListenerTarget::OnWake() {
  GetNode().KeepAcrossScenes();
  foundation::GameStateManager::OnGameStateChanged->Add(this, &AudioListenerTarget::OnGameStateChanged);
  instance = this;
}

void AudioListenerTarget::OnGameStateChanged(GameState current, GameState, const foundation::Payload&) {
  // The rotation follows the carrier's too, or left and right would swap as the bike turns round.
  const auto rideOn = [this](Node& carrier, Vec3 position) {
    GetNode().SetParent(carrier);
    GetNode().SetLocalPose({position});
  };
  if (current == GameState::Main && MusicManager::Node()) rideOn(*MusicManager::Node(), kZero);
  if (current == GameState::Ready && Camera::Main()) {
    Node& camera = Camera::Main()->GetNode();
    camera.GetOrAdd<ListenerCarrier>();
    rideOn(camera, distance);
  }
}

}  // namespace ks::device
