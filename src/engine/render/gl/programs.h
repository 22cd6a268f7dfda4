#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/vector.h"
#include "engine/render/gl/gl_object.h"

namespace ks::inline engine {
namespace gl {

inline constexpr int kMaxLamps = 4;

enum class Shader { Surface, Depth, Sky, Sprite, Overlay, SmoothEdges, Copy };

/// What a program is compiled with. Each is a macro in the shaders.
enum Feature : uint32_t {
  kLit = 1 << 0,
  kTextured = 1 << 1,
  kDetail = 1 << 2,
  kGrain = 1 << 3,
  kGlossy = 1 << 4,
  kWater = 1 << 5,
  kDistanceField = 1 << 6,
  kCutout = 1 << 7,
  kBlended = 1 << 8,
  kShadows = 1 << 9,
  kSoftShadows = 1 << 10,
  kLamps = 1 << 11,
  kSkinned = 1 << 12,
  kBlendedBones = 1 << 13,
  kDepthOnly = 1 << 14,
  kGlazed = 1 << 15,
};

enum TextureUnit { kMainUnit, kDecalUnit, kShadowUnit };

enum class Uniform {
  Emission,
  Finish,
  DecalColor,
  Blend,
  UvTransform,
  TwoSided,
  Bones,
  LampCount,
  Lamps,
  Texel,
  Count
};

struct Program {
  GLuint name = 0;
  std::array<GLint, static_cast<size_t>(Uniform::Count)> locations{};

  GLint operator[](Uniform uniform) const { return locations[static_cast<size_t>(uniform)]; }
  void Set(Uniform uniform, Vec4 value) const { glUniform4fv((*this)[uniform], 1, &value.x); }
  void Set(Uniform uniform, Vec2 value) const { glUniform2fv((*this)[uniform], 1, &value.x); }
};

/// Compiles each combination of shader and features when it is first used.
class Programs {
 public:
  /// Throws an AssetError for a shader that is missing or does not compile.
  Programs();
  ~Programs();
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;

  const Program& Use(Shader shader, uint32_t features = 0);

 private:
  std::map<std::pair<Shader, uint32_t>, Program> programs_;
  GLuint current_ = 0;
};

}  // namespace gl
}  // namespace ks::inline engine
