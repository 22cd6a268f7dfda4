#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

/// A few curves and timed calls that play together.
struct UiClip {
  enum class Property { Alpha, Scale, X, Y, Roll };  ///< Alpha is a CanvasGroup's; X and Y are anchored.
  struct Track {
    Ref<Node> node;
    Property property = Property::Scale;
    Curve curve;  ///< Over seconds.
  };
  struct Event {
    float time = 0.f;
    Callback call;
  };

  float length = 1.f;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;  ///< In rising time.
  std::string next;           ///< The clip that follows, if any.
};

/// Plays one clip at a time. A trigger plays the clip of its name. A bool "X" plays "X" when it becomes
/// true and "!X" when it becomes false.
class UiAnimator final : public Component {
 public:
  std::map<std::string, UiClip, std::less<>> clips;
  std::string playOnEnable;
  bool realTime = true;  ///< Otherwise it follows the time scale.

  void Play(std::string_view clip);
  void Stop() { playing_ = nullptr; }
  bool IsPlaying() const { return playing_ != nullptr; }
  void SetTrigger(std::string_view name) { Play(name); }
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void ApplyTracks() const;
  /// False if one of the events ended or replaced the clip.
  bool RaiseDueEvents();

  std::map<std::string, bool, std::less<>> bools_;
  const UiClip* playing_ = nullptr;
  float time_ = 0.f;
  size_t nextEvent_ = 0;
  int playCount_ = 0;
};

}  // namespace ks::inline engine
