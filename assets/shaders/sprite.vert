// Particles and lines, already in world space.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aAdditive;

out vec2 vUv;
out vec4 vColor;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  float alpha = aColor.a * (1.0 - HazeAmount(distance(aPosition, uEye.xyz)));
  vColor = vec4(aColor.rgb * alpha, alpha * (1.0 - aAdditive));
}
