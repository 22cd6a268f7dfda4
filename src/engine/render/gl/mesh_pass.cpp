#include "engine/render/gl/mesh_pass.h"

#include "engine/render/light.h"
#include "engine/render/render_world.h"
#include "engine/scene/node.h"

namespace ks::inline engine {
namespace gl {
namespace {

constexpr GLuint kFirstInstanceAttribute = 6;
/// Few enough that the first piece reaches a software renderer early, many enough that handing over is cheap:
/// each piece in flight holds memory of its own.
constexpr int kBatchesPerPiece = 8;
/// Metres from the eye beyond which a lamp is not worth its cost.
constexpr float kLampDistance = 60.f;
/// Steps by which the depth of a solid thing seen through is laid down behind its faces, so that the faces
/// themselves pass the test after it whatever program draws them.
constexpr float kSeenThroughDepthBias = 1.f;

/// Every skinned mesh blends two bones: one that follows a single bone gives its second a weight of 0, and
/// draws the same. A program of its own would cost far more memory than the blending costs time.
uint32_t SkinFeatures(const MeshBatch& batch) {
  return batch.bones.count == 0 ? 0 : kSkinned | kBlendedBones;
}

void SetDepthBias(float steps) {
  Switch(GL_POLYGON_OFFSET_FILL, steps != 0.f);
  glPolygonOffset(steps, steps * 2.f);
}

}  // namespace

MeshPass::MeshPass(Device& device) : device_(device) {
  glBindVertexArray(spriteLayout_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVertices_);
  Attribute<SpriteVertex>(0, 3, GL_FLOAT, offsetof(SpriteVertex, position));
  Attribute<SpriteVertex>(1, 2, GL_FLOAT, offsetof(SpriteVertex, uv));
  Attribute<SpriteVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(SpriteVertex, color));
  Attribute<SpriteVertex>(3, 1, GL_FLOAT, offsetof(SpriteVertex, additive));
}

void MeshPass::Begin(const DrawQueue& queue, uint32_t allowed, bool upsideDown) {
  queue_ = &queue;
  allowed_ = allowed;
  upsideDown_ = upsideDown;
  lamps_.clear();
  Upload(GL_ARRAY_BUFFER, instances_, queue.Instances());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPass::ChooseLamps(int count) {
  const View& view = queue_->GetView();
  const auto distance = [&view](const Light* lamp) { return Distance(view.eye, lamp->GetNode().Position()); };
  for (const Light* lamp : RenderWorld::Get().lights) {
    const bool shines = lamp->intensity * lamp->color.a > 0.f && lamp->range > 0.f;
    if (shines && distance(lamp) < kLampDistance &&
        view.frustum.Touches(lamp->GetNode().Position(), lamp->range)) {
      lamps_.insert(std::ranges::upper_bound(lamps_, distance(lamp), {}, distance), lamp);
    }
  }
  lamps_.resize(std::min<size_t>(lamps_.size(), std::min(count, kMaxLamps)));

  lampUniforms_.clear();
  for (const Light* lamp : lamps_) {
    // The beam is full within 60 % of its angle, and fades from there to its edge.
    const float edge = CosDeg(lamp->spotAngle * 0.5f);
    const float steepness =
        lamp->spotAngle > 0.f ? 1.f / std::max(CosDeg(lamp->spotAngle * 0.3f) - edge, 1e-3f) : 0.f;
    lampUniforms_.emplace_back(lamp->GetNode().Position(), 1.f / Square(lamp->range));
    lampUniforms_.emplace_back(Linear(lamp->color) * (lamp->intensity * lamp->color.a),
                               steepness > 0.f ? -edge * steepness : 1.f);
    lampUniforms_.emplace_back(lamp->GetNode().Forward() * steepness, 0.f);
  }
}

void MeshPass::DrawDepth() {
  SetDepthBias(1.5f);
  int drawn = 0;
  for (const MeshBatch& batch : queue_->Solid()) {
    Draw(batch, device_.programs.Use(Shader::Depth, kDepthOnly | SkinFeatures(batch)));
    if (++drawn % kBatchesPerPiece == 0) device_.HandOver();
  }
  SetDepthBias(0.f);
}

void MeshPass::DrawSolid() {
  int drawn = 0;
  for (const MeshBatch& batch : queue_->Solid()) {
    DrawShaded(batch);
    if (++drawn % kBatchesPerPiece == 0) device_.HandOver();
  }
  SetDepthBias(0.f);
}

// Every shader gives premultiplied colour, and added light is colour without alpha: one blend serves all.
void MeshPass::DrawBlended() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const MeshBatch& batch : queue_->Blended()) {
    if (batch.faded) continue;
    Switch(GL_DEPTH_TEST, !batch.material->onTop);
    DrawShaded(batch);
  }
  SetDepthBias(0.f);
  glEnable(GL_DEPTH_TEST);
}

// Each lays down its depth first, so that only its nearest faces show: drawn straight, its far side would
// show through its near one, and at nearly full strength would cover it. Smoke behind it is drawn by then.
void MeshPass::DrawSeenThrough() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const MeshBatch& batch : queue_->Blended()) {
    if (!batch.faded) continue;
    if (batch.material->cutoff <= 0.f) {
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      glDepthMask(GL_TRUE);
      SetDepthBias(kSeenThroughDepthBias);
      Draw(batch, device_.programs.Use(Shader::Depth, kDepthOnly | SkinFeatures(batch)));
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glDepthMask(GL_FALSE);
    }
    DrawShaded(batch);
  }
  SetDepthBias(0.f);
}

void MeshPass::DrawSprites() {
  if (queue_->SpriteBatches().empty()) return;
  device_.programs.Use(Shader::Sprite);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(spriteLayout_);
  Upload(GL_ARRAY_BUFFER, spriteVertices_, queue_->SpriteVertices());
  for (const SpriteBatch& batch : queue_->SpriteBatches()) {
    device_.cache.Bind(batch.texture, kMainUnit);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.vertices.first),
                 static_cast<GLsizei>(batch.vertices.count));
    device_.Count(batch.vertices.count);
  }
}

bool MeshPass::IsLampLit(const MeshBatch& batch) const {
  return std::ranges::any_of(lamps_, [&batch](const Light* lamp) {
    const Vec3 position = lamp->GetNode().Position();
    return Distance(position, batch.bounds.ClosestPoint(position)) < lamp->range;
  });
}

uint32_t MeshPass::FeaturesOf(const MeshBatch& batch) const {
  const Material& material = *batch.material;
  const bool lit = material.shading == Shading::Lit || material.shading == Shading::Water;
  const auto when = [](bool condition, uint32_t features) { return condition ? features : 0; };
  return SkinFeatures(batch) | when(material.texture != nullptr, kTextured) | when(material.glazed, kGlazed) |
         when(material.decal || material.rust > 0.f, kDetail) |
         when(material.grain > 0.f, allowed_ & kGrain) |
         when(material.blend != Blend::Opaque || batch.faded, kBlended) |
         when(material.shading == Shading::DistanceField, kDistanceField | kTextured) |
         when(material.shading != Shading::DistanceField && material.cutoff > 0.f, kCutout) |
         when(material.shading == Shading::Water, kWater) | when(lit, kLit) |
         when(lit && material.gloss > 0.f, kGlossy) |
         when(lit && batch.receivesShadows, allowed_ & (kShadows | kSoftShadows)) |
         when(lit && IsLampLit(batch), kLamps);
}

void MeshPass::DrawShaded(const MeshBatch& batch) {
  const Material& material = *batch.material;
  const uint32_t features = FeaturesOf(batch);
  const Program& program = device_.programs.Use(Shader::Surface, features);
  const Rgba decalColor = material.decalColor;
  program.Set(Uniform::Emission, Vec4(Linear(material.emission), material.glow));
  program.Set(Uniform::Finish, Vec4(material.gloss, material.metallic, material.rust, material.grain));
  program.Set(Uniform::DecalColor, Vec4(decalColor.r, decalColor.g, decalColor.b, decalColor.a));
  program.Set(Uniform::Blend, Vec4(material.cutoff, material.blend != Blend::Additive, material.hazy,
                                   1.f / material.grainSize));
  program.Set(Uniform::UvTransform, Vec4(material.uvScale, material.uvOffset));
  glUniform1f(program[Uniform::TwoSided], material.doubleSided ? 1.f : 0.f);
  if (features & kTextured) device_.cache.Bind(material.texture.get(), kMainUnit);
  if (features & kDetail) device_.cache.Bind(material.decal.get(), kDecalUnit);
  if (features & kLamps) {
    glUniform1i(program[Uniform::LampCount], static_cast<GLint>(lamps_.size()));
    glUniform4fv(program[Uniform::Lamps], static_cast<GLsizei>(lampUniforms_.size()), &lampUniforms_[0].x);
  }
  SetDepthBias(static_cast<float>(-material.depthBias));
  Draw(batch, program);
}

void MeshPass::Draw(const MeshBatch& batch, const Program& program) {
  if (batch.bones.count > 0) {
    glUniformMatrix3x4fv(program[Uniform::Bones], static_cast<GLsizei>(batch.bones.count), GL_FALSE,
                         &queue_->Bones()[batch.bones.first][0].x);
  }
  Switch(GL_CULL_FACE, !batch.material->doubleSided);
  glFrontFace(batch.mirrored == upsideDown_ ? GL_CW : GL_CCW);

  // An instance is four vectors: three rows of its transform, and its tint.
  const IndexFormat format = device_.cache.Bind(*batch.mesh);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (GLuint row = 0; row < sizeof(MeshInstance) / sizeof(Vec4); ++row) {
    Attribute<MeshInstance>(kFirstInstanceAttribute + row, 4, GL_FLOAT,
                            batch.instances.first * sizeof(MeshInstance) + row * sizeof(Vec4));
    glVertexAttribDivisor(kFirstInstanceAttribute + row, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.count), format.type,
                          format.OffsetOf(batch.indices.first), static_cast<GLsizei>(batch.instances.count));
  device_.Count(size_t{batch.indices.count} * batch.instances.count);
}

}  // namespace gl
}  // namespace ks::inline engine
