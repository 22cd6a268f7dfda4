#pragma once

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace ks::world {

/// Gives a prop one colour of a palette whenever it is enabled. Its material stays shared, and so does its
/// draw call.
class ColorBlock : public Component {
 public:
  static constexpr int kRandom = -1;

  Ref<Renderer> rend;
  MaterialPtr targetMaterial;  ///< For Prepare.
  int indexTargetMaterial = 1;
  std::string colorName{property::kColor};
  int indexColor = kRandom;
  std::vector<Rgba> colors{Rgba::Hex(0xfa0030), Rgba::Hex(0xfa8000), Rgba::Hex(0xffc000), Rgba::Hex(0x9bc000),
                           Rgba::Hex(0x18c000), Rgba::Hex(0x00f0c0), Rgba::Hex(0x00c4fa), Rgba::Hex(0x0060fa),
                           Rgba::Hex(0x6000fa), Rgba::Hex(0xa800fa)};

  /// For a template: takes its node's renderer, and the last slot named after `targetMaterial`, or else slot
  /// 0.
  void Prepare();
  void SetColor(Rgba color);

 private:
  void OnEnable() override;
};

struct MaterialPropertyBlockExtend {
  /// Fades a colour of one renderer, in all of its slots. The renderer is the tween's target.
  static Tween DOColorBlock(Renderer& target, std::string colorName, Rgba fromColor, Rgba toColor,
                            float duration);
};

}  // namespace ks::world
