// Every mesh goes through here, as one instance or many.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in mat3x4 aToWorld;
layout(location = 9) in vec4 aTint;

uniform vec4 uAlphaRole;  // One-hot: opacity, gloss, glow, tint.
uniform vec4 uUvTransform;
#ifdef SKINNED
uniform mat3x4 uBones[MAX_BONES];
#endif

#ifndef DEPTH_ONLY
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;  // Display colour, and the vertex's own alpha.
flat out float vOpacity;
#endif
#if defined(TEXTURED) || defined(DETAIL)
out vec2 vUv;
#endif
#ifdef DETAIL
out vec3 vLocal;
#endif

void main() {
#if defined(BLENDED_BONES)
  mat3x4 toWorld = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +
                   uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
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
  vNormal = vec4(aNormal / max(scale, 1e-12), 0.0) * toWorld;
  vec3 tint = mix(aTint.rgb, vec3(1.0), uAlphaRole.w * (1.0 - aColor.a));
  vColor = vec4(aColor.rgb * tint, aColor.a);
  vOpacity = aTint.a;
#endif
#if defined(TEXTURED) || defined(DETAIL)
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef DETAIL
  vLocal = aPosition;
#endif
}
