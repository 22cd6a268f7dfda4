// Every mesh goes through here, as one instance or many.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec3 aBones;   // Two bones, and 255 times the weight of the second.
layout(location = 5) in vec4 aFinish;  // Gloss, metal, glow, tint.
layout(location = 6) in mat3x4 aToWorld;
layout(location = 9) in vec4 aTint;

uniform vec4 uUvTransform;
uniform float uTwoSided;
#ifdef SKINNED
uniform mat3x4 uBones[MAX_BONES];
#endif

#ifndef DEPTH_ONLY
out vec3 vWorld;
out vec4 vColor;
flat out vec4 vFinish;
#if defined(GLOSSY) || defined(LAMPS)
out vec3 vNormal;
#endif
// Light from the sky and the sun depends only on the normal, so what the corners get serves the whole face
// (a software renderer pays for every sum per pixel). With shadows, the sun's share waits for the pixel's.
#if defined(LIT) && !defined(WATER)
out vec3 vLight;
#ifdef SHADOWS
out vec3 vSunlight;
#endif
#endif
#ifdef SHADOWS
out vec3 vNearShadow;  // Where the pixel lies in each shadow map, nudged along its normal against acne.
out vec3 vFarShadow;
#endif
#endif
#if defined(TEXTURED) || defined(DETAIL)
out vec2 vUv;
#endif
#ifdef DETAIL
out vec3 vLocal;
#endif

void main() {
#if defined(BLENDED_BONES)
  float second = aBones.z / 255.0;
  mat3x4 toWorld = uBones[int(aBones.x)] * (1.0 - second) + uBones[int(aBones.y)] * second;
#elif defined(SKINNED)
  mat3x4 toWorld = uBones[int(aBones.x)];
#else
  mat3x4 toWorld = aToWorld;
#endif
  vec3 world = vec4(aPosition, 1.0) * toWorld;
  gl_Position = uViewProjection * vec4(world, 1.0);

#ifndef DEPTH_ONLY
  vWorld = world;
  // Dividing by the squared scale keeps normals true on stretched objects.
  vec3 scale = toWorld[0].xyz * toWorld[0].xyz + toWorld[1].xyz * toWorld[1].xyz + toWorld[2].xyz * toWorld[2].xyz;
  vec3 normal = vec4(aNormal / max(scale, 1e-12), 0.0) * toWorld;
#if defined(GLOSSY) || defined(LAMPS)
  vNormal = normal;
#endif
  normal = normalize(normal);
  // A two-sided surface is lit on the side it is seen from. Its faces are flat, so its corners can tell.
  if (uTwoSided > 0.0 && dot(normal, uEye.xyz - world) < 0.0) normal = -normal;
#if defined(LIT) && !defined(WATER)
  vLight = SkyLight(normal);
#ifdef SHADOWS
  vSunlight = SunLight(normal);
#else
  vLight += SunLight(normal);
#endif
#endif
#ifdef SHADOWS
  vNearShadow = (uNearShadow * vec4(world + normal * uShadowBias.x, 1.0)).xyz;
  vFarShadow = (uFarShadow * vec4(world + normal * uShadowBias.y, 1.0)).xyz;
#endif
  vColor = aColor * vec4(mix(vec3(1.0), aTint.rgb, aFinish.w), aTint.a);
  vFinish = aFinish;
#endif
#if defined(TEXTURED) || defined(DETAIL)
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef DETAIL
  vLocal = aPosition;
#endif
}
