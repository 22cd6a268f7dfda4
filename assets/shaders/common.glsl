// Prepended to every shader. The block mirrors FrameUniforms in engine/render/gl/frame_uniforms.h.
precision highp float;
precision highp int;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
  mat4 uViewProjection;
  mat4 uSkyRays;     // Clip space to a world direction.
  mat4 uNearShadow;  // World to -1..1 over each shadow map.
  mat4 uFarShadow;
  vec4 uNearTile;    // Where each map lies in the atlas: half size, centre.
  vec4 uFarTile;
  vec4 uShadowBias;  // Metres along the normal, near and far; the size of an atlas texel.
  vec4 uEye;         // w: seconds.
  vec4 uToSun;
  vec4 uSunColor;    // w: shadow strength.
  vec4 uAmbientSky;  // w: exposure.
  vec4 uAmbientGround;
  vec4 uZenith;      // w: strength of the studio lamps in reflections.
  vec4 uHorizon;
  vec4 uSunGlow;
  vec4 uCloudLight;  // w: cover.
  vec4 uCloudShade;
  vec4 uHaze;        // Start, 1 / depth.
};

// A gamma of 2 is close enough to sRGB, costs a multiplication, and gives unlit colours back exactly.
vec3 ToLinear(vec3 color) { return color * color; }

// Leaves the palette alone up to the shoulder, then rolls off towards white.
vec3 ToDisplay(vec3 light) {
  const float kShoulder = 0.6;
  const float kHeadroom = 1.0 - kShoulder;
  light *= uAmbientSky.w;
  light += 0.12 * max(max(light.r, max(light.g, light.b)) - 1.0, 0.0);
  vec3 over = max(light - kShoulder, 0.0);
  return sqrt(min(light, kShoulder) + kHeadroom * over / (over + kHeadroom));
}

// A cheap likeness of pow(x, sharpness) on 0..1.
float Lobe(float x, float sharpness) { return x / (sharpness - sharpness * x + x); }

// The colour of the air when looking along a direction: warmer towards the sun.
vec3 HazeColor(vec3 direction) {
  float sunward = 0.5 + 0.5 * dot(direction, uToSun.xyz);
  return mix(uHorizon.rgb, uSunGlow.rgb, Lobe(sunward, 6.0));
}

vec3 SkyColor(vec3 direction) {
  float low = 1.0 - max(direction.y, 0.0);
  low *= low;
  return mix(uZenith.rgb, HazeColor(direction), Lobe(low, 3.6));
}

// The sky's light over the ground's, brighter on the sun's side, which keeps shaded walls apart from each other.
vec3 SkyLight(vec3 normal) {
  return mix(uAmbientGround.rgb, uAmbientSky.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.22 * dot(normal, uToSun.xyz));
}

// The sun's light on a surface, before its shadow.
vec3 SunLight(vec3 normal) {
  float facing = max(dot(normal, uToSun.xyz), 0.0);
  return uSunColor.rgb * (facing * (1.45 - 0.45 * facing));
}

float HazeAmount(float range) {
  // Thin at first, so that a city seen from above keeps its colours.
  float t = clamp((range - uHaze.x) * uHaze.y, 0.0, 1.0);
  return t * (0.25 + t * t * (2.0 - 1.25 * t));
}
