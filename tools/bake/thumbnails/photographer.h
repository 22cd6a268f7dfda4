#pragma once

#include <string>

#include "engine/render/window.h"
#include "engine/scene/template.h"

namespace ks::bake {

struct Framing {
  Vec3 eye;
  Vec3 subject;
  float fieldOfView = 20.f;
  Vec2i size{256, 256};
  bool isOutdoors = false;  ///< With the sky and shadows.
};

/// Takes pictures of models against nothing, in the light of a studio. Throws when it cannot.
class Photographer {
 public:
  explicit Photographer(std::string folder);

  /// Builds the subject, lets it settle for `seconds`, and saves `path`_thumb.png.
  void Shoot(const std::string& path, const Framing& framing, const Template::Builder& subject,
             float seconds = 0.f);

 private:
  std::string folder_;
  std::unique_ptr<Window> window_;
};

}  // namespace ks::bake
