// Compiled once for each combination of features in use: a software renderer pays for both sides of a branch.
in vec3 vWorld;
in vec4 vColor;
flat in vec4 vFinish;  // How much of the material's gloss, metal, glow and tint this face takes.
#if defined(TEXTURED) || defined(DETAIL)
in vec2 vUv;
#endif
#ifdef DETAIL
in vec3 vLocal;
#endif
#if defined(GLOSSY) || defined(LAMPS)
in vec3 vNormal;
#endif
#if defined(LIT) && !defined(WATER)
in vec3 vLight;
#ifdef SHADOWS
in vec3 vSunlight;
#endif
#endif
#ifdef SHADOWS
in vec3 vNearShadow;
in vec3 vFarShadow;
#endif
out vec4 oColor;

uniform sampler2D uTexture;
uniform sampler2D uDecal;
uniform sampler2DShadow uShadowAtlas;
uniform vec4 uEmission;  // w: how much of its own colour the surface gives off.
uniform vec4 uFinish;    // Gloss, metallic, rust, grain.
uniform vec4 uDecalColor;
uniform vec4 uBlend;     // Cut-off, 0 when additive, haze, grain cells per metre.
#ifdef LAMPS
uniform int uLampCount;
uniform vec4 uLamps[3 * MAX_LAMPS];  // Position and 1 / range²; colour and cone offset; scaled cone axis.
#endif

float Hash(vec2 cell) {
  vec2 p = fract(cell * vec2(0.1031, 0.1137));
  p += dot(p, p.yx + 19.19);
  return fract((p.x + p.y) * p.x);
}

float Noise(vec2 p) {
  vec2 cell = floor(p);
  vec2 f = p - cell;
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), f.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), f.x), f.y);
}

#ifdef SHADOWS
float Extent(vec3 p) { return max(max(abs(p.x), abs(p.y)), abs(p.z)); }

float ShadowTap(vec3 p, vec4 tile) {
  vec3 at = vec3(p.xy * tile.xy + tile.zw, p.z * 0.5 + 0.5);
#ifdef SOFT_SHADOWS
  vec3 a = vec3(vec2(0.9, 0.35) * uShadowBias.zw, 0.0);
  vec3 b = vec3(vec2(-0.35, 0.9) * uShadowBias.zw, 0.0);
  return 0.25 * (texture(uShadowAtlas, at + a) + texture(uShadowAtlas, at - a) + texture(uShadowAtlas, at + b) +
                 texture(uShadowAtlas, at - b));
#else
  return texture(uShadowAtlas, at);
#endif
}

// Both maps share one texture, so that choosing between them costs a single look-up.
float Sunlit() {
  const float kEdge = 0.995;
  vec3 near = vNearShadow;
  vec3 far = vFarShadow;
  far.z = min(far.z, kEdge * 0.999);  // Whatever lies beyond the last caster is still in its shadow.
#ifdef SOFT_SHADOWS
  float distant = Extent(far) < kEdge ? ShadowTap(far, uFarTile) : 1.0;
  float lit = mix(ShadowTap(near, uNearTile), distant, smoothstep(0.8, kEdge, Extent(near)));
#else
  bool isNear = Extent(near) < kEdge;
  vec3 p = isNear ? near : far;
  float lit = max(ShadowTap(p, isNear ? uNearTile : uFarTile), step(kEdge, Extent(p)));
#endif
  return 1.0 - uSunColor.w * (1.0 - lit);
}
#else
float Sunlit() { return 1.0; }
#endif

#ifdef LAMPS
vec3 LampLight(vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLampCount; ++i) {
    vec4 place = uLamps[3 * i];
    vec4 color = uLamps[3 * i + 1];
    vec3 toLamp = place.xyz - vWorld;
    float squared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(squared);
    float fall = max(1.0 - squared * place.w, 0.0);
    float cone = clamp(color.w - dot(toLamp, uLamps[3 * i + 2].xyz), 0.0, 1.0);
    sum += color.rgb * (fall * fall * cone * max(dot(normal, toLamp) * 0.75 + 0.25, 0.0));
  }
  return sum;
}
#endif

#ifdef GLOSSY
// The sky over a dark ground. The crisp line between them is what makes paint read as paint.
vec3 Surroundings(vec3 ray, float gloss) {
  float blur = 0.5 - 0.47 * gloss;
  vec3 color = mix(uAmbientGround.rgb * 0.45, SkyColor(ray), smoothstep(-blur, blur, ray.y + 0.04));
  float strips = smoothstep(0.16, 0.08, abs(ray.y - 0.5)) * smoothstep(0.15, 0.35, abs(ray.x + 0.3 * ray.z));
  return color + uZenith.w * (strips + smoothstep(0.88, 0.94, ray.y));
}
#endif

#ifdef WATER
float Wave(float phase) {
  float saw = fract(phase) * 2.0 - 1.0;
  return 4.0 * saw * (1.0 - abs(saw));
}

vec3 WaveNormal(float range) {
  vec2 p = vWorld.xz;
  float t = uEye.w;
  float swell = Wave(dot(p, vec2(0.021, 0.013)) + t * 0.11);
  float cross = Wave(dot(p, vec2(-0.031, 0.043)) + t * 0.16 + swell * 0.21);
  float chop = Wave(dot(p, vec2(0.17, 0.06)) + t * 0.31 + cross * 0.37);
  float ripple = Wave(dot(p, vec2(-0.11, 0.37)) - t * 0.43 + chop * 0.23 + swell * 0.6);
  // Small waves fade first with distance, before they can shimmer.
  float small = 1.0 / (1.0 + range * range * 1e-4);
  float large = 1.0 / (1.0 + range * range * 6e-6);
  vec2 slope = (vec2(0.035, 0.02) * swell + vec2(-0.025, 0.035) * cross) * large +
               (vec2(0.06, 0.02) * chop + vec2(-0.02, 0.055) * ripple) * small;
  return vec3(slope.x, 1.0, slope.y);
}
#endif

void main() {
  vec3 view = vWorld - uEye.xyz;
  float range = length(view);
  view /= range;

  vec4 base = vColor;
  float gloss = uFinish.x * vFinish.x;
#if defined(DISTANCE_FIELD)
  float field = texture(uTexture, vUv).a;
  float soft = 0.7 * fwidth(field) + 1e-4;
  base.rgb = mix(uDecalColor.rgb, base.rgb, smoothstep(0.5 - soft, 0.5 + soft, field));
  base.a *= smoothstep(uBlend.x - soft, uBlend.x + soft, field);
#elif defined(TEXTURED) && defined(GLAZED)
  vec4 pane = texture(uTexture, vUv);
  base.rgb = base.rgb * (1.0 - pane.a) + pane.rgb;
  gloss = max(gloss, uFinish.x * pane.a * pane.a * 0.8);
#elif defined(TEXTURED)
  base *= texture(uTexture, vUv);
#endif
#ifdef CUTOUT
  if (base.a < uBlend.x) discard;
#endif
#ifdef DETAIL
  vec4 decal = texture(uDecal, vUv) * uDecalColor;
  base.rgb = mix(base.rgb, decal.rgb, decal.a * vFinish.w);
  float fleck = Noise(vLocal.zy * 41.0 + vLocal.x * 29.0);
  float blotch = 0.7 * Noise(vLocal.zy * 9.0 + vLocal.x * 7.0) + 0.3 * fleck;
  float rust = smoothstep(0.0, 0.15, uFinish.z * 0.85 - blotch);
  base.rgb = mix(base.rgb, mix(vec3(0.24, 0.13, 0.09), vec3(0.55, 0.29, 0.13), fleck), rust);
  gloss *= 1.0 - rust;
#endif
#ifdef GRAIN
  vec2 ground = (vWorld.xz + vWorld.y * vec2(0.6, -0.8)) * uBlend.w;
  float speckle = (Hash(floor(ground * 24.0)) - 0.5) * max(1.0 - range * uBlend.w * 0.09, 0.0);
  base.rgb *= 1.0 + uFinish.w * ((Noise(ground * 0.3) - 0.5) / (1.0 + range * uBlend.w * 0.012) + 0.7 * speckle);
#endif

  float haze = HazeAmount(range) * uBlend.z;
#ifdef LIT
  vec3 albedo = ToLinear(base.rgb);
  float sunlit = Sunlit();
#ifdef WATER
  vec3 normal = normalize(WaveNormal(range));
  vec3 light = SkyLight(normal) + SunLight(normal) * sunlit;
#else
#if defined(GLOSSY) || defined(LAMPS)
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
#endif
#ifdef SHADOWS
  vec3 light = vLight + vSunlight * sunlit;
#else
  vec3 light = vLight;
#endif
#endif
#ifdef LAMPS
  vec3 lamps = LampLight(normal);
  light += lamps;
#endif
  vec3 color = albedo * light;
#ifdef LAMPS
  color += lamps * 0.04;  // Even black asphalt shows a coloured lamp.
#endif
#ifdef GLOSSY
  vec3 ray = reflect(view, normal);
#ifdef WATER
  ray.y = abs(ray.y) + 0.1;
#endif
  float grazing = 1.0 - clamp(-dot(view, normal), 0.0, 1.0);
  grazing *= grazing;
  vec3 mirrored = Surroundings(ray, gloss);
  float glint = Lobe(clamp(dot(ray, uToSun.xyz), 0.0, 1.0), 6.0 + 160.0 * gloss * gloss);
  float facing = max(dot(normal, uToSun.xyz), 0.0);
  vec3 highlight = uSunColor.rgb * (glint * glint * gloss * gloss * 1.6 * sunlit * min(facing * 8.0, 1.0));
#ifdef WATER
  highlight *= 0.22;  // Seen from high up, the full glint is a sheet of white.
#endif
  float coat = gloss * (0.045 + 0.5 * gloss * grazing * grazing);
  color = mix(color, albedo * (mirrored * 1.15 + light * 0.22), uFinish.y * vFinish.y * min(gloss * 2.0, 1.0));
  color = mix(color, mirrored, coat) + highlight;
  base.a = min(base.a * (1.0 + 2.0 * coat + highlight.g), 1.0);
#endif
  color += (uEmission.rgb + albedo * uEmission.w) * vFinish.z;
  color = ToDisplay(mix(color, HazeColor(view), haze * uBlend.y));
#else
  vec3 color = mix(min(base.rgb + sqrt(uEmission.rgb) * vFinish.z, 1.0), ToDisplay(HazeColor(view)), haze * uBlend.y);
#endif

#ifdef BLENDED
  base.a *= 1.0 - haze * (1.0 - uBlend.y);  // Added light fades away; it does not turn to haze.
  oColor = vec4(color * base.a, base.a * uBlend.y);
#else
  oColor = vec4(color, 1.0);
#endif
}
