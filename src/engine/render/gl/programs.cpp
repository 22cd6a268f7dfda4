#include "engine/render/gl/programs.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace ks::inline engine {
namespace gl {
namespace {

// Each in the order of its enumeration.
constexpr std::pair<const char*, const char*> kFiles[] = {
    {"surface.vert", "surface.frag"}, {"surface.vert", "depth.frag"},
    {"fullscreen.vert", "sky.frag"},  {"sprite.vert", "sprite.frag"},
    {"overlay.vert", "overlay.frag"}, {"fullscreen.vert", "smooth_edges.frag"},
    {"fullscreen.vert", "copy.frag"}};
constexpr const char* kMacros[] = {
    "LIT",     "TEXTURED", "DETAIL",       "GRAIN", "GLOSSY",  "WATER",         "DISTANCE_FIELD", "CUTOUT",
    "BLENDED", "SHADOWS",  "SOFT_SHADOWS", "LAMPS", "SKINNED", "BLENDED_BONES", "DEPTH_ONLY",     "GLAZED"};
constexpr const char* kUniforms[] = {"uEmission", "uFinish", "uDecalColor", "uBlend", "uUvTransform",
                                     "uTwoSided", "uBones",  "uLampCount",  "uLamps", "uTexel"};
constexpr const char* kSamplers[] = {"uTexture", "uDecal", "uShadowAtlas"};

std::string Prelude(uint32_t features) {
  std::string text =
      fmt::format("#version 300 es\n#define MAX_BONES {}\n#define MAX_LAMPS {}\n", kMaxBones, kMaxLamps);
  for (size_t bit = 0; bit < std::size(kMacros); ++bit) {
    if (features >> bit & 1) text += fmt::format("#define {}\n", kMacros[bit]);
  }
  return text + Assets::Require("shaders/common.glsl") + "#line 1\n";
}

void Check(GLuint object, GLenum status, auto getStatus, auto getLog, std::string_view file) {
  GLint succeeded = GL_FALSE;
  getStatus(object, status, &succeeded);
  if (succeeded) return;
  char log[512] = "";
  getLog(object, sizeof log, nullptr, log);
  const std::string_view text = log;
  throw AssetError(fmt::format("shaders/{}: {}", file, text.substr(0, text.find('\n'))));
}

GLuint CompileStage(GLenum stage, const std::string& prelude, const char* file) {
  const std::string source = prelude + Assets::Require(fmt::format("shaders/{}", file));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  return shader;
}

void AttachStage(GLuint program, GLenum stage, const std::string& prelude, const char* file) {
  const GLuint shader = CompileStage(stage, prelude, file);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as the program does.
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

/// Throws if the file does not compile, and keeps nothing.
void CheckStage(GLenum stage, const std::string& prelude, const char* file) {
  struct Deleted {
    GLuint shader;
    ~Deleted() { glDeleteShader(shader); }
  } compiled{CompileStage(stage, prelude, file)};
  Check(compiled.shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

Program Build(Shader shader, uint32_t features) {
  const auto& [vertexFile, fragmentFile] = kFiles[static_cast<int>(shader)];
  const std::string prelude = Prelude(features);
  Program program{glCreateProgram()};
  AttachStage(program.name, GL_VERTEX_SHADER, prelude, vertexFile);
  AttachStage(program.name, GL_FRAGMENT_SHADER, prelude, fragmentFile);
  glLinkProgram(program.name);
  Check(program.name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, fragmentFile);

  glUseProgram(program.name);
  for (size_t i = 0; i < std::size(kUniforms); ++i)
    program.locations[i] = glGetUniformLocation(program.name, kUniforms[i]);
  for (int unit = 0; unit < std::ssize(kSamplers); ++unit)
    glUniform1i(glGetUniformLocation(program.name, kSamplers[unit]), unit);
  return program;
}

}  // namespace

// Every file is compiled now, so that a broken one is reported at launch and not in the middle of a ride,
// and one program of each is linked, the depth one as the shadows use it. The plain copy is only compiled: it
// serves only a world drawn below the screen's resolution, and a linked program holds its memory whether it
// is drawn with or not. Its vertex stage is the sky's.
Programs::Programs() {
  for (size_t shader = 0; shader < std::size(kFiles); ++shader) {
    const auto kind = static_cast<Shader>(shader);
    if (kind == Shader::Copy) {
      CheckStage(GL_FRAGMENT_SHADER, Prelude(0), kFiles[shader].second);
    } else {
      Use(kind, kind == Shader::Depth ? uint32_t{kDepthOnly} : 0);
    }
  }
}

Programs::~Programs() {
  for (const auto& [key, program] : programs_) glDeleteProgram(program.name);
}

const Program& Programs::Use(Shader shader, uint32_t features) {
  auto found = programs_.find({shader, features});
  if (found == programs_.end())
    found = programs_.emplace(std::pair(shader, features), Build(shader, features)).first;
  if (std::exchange(current_, found->second.name) != found->second.name) glUseProgram(current_);
  return found->second;
}

}  // namespace gl
}  // namespace ks::inline engine
