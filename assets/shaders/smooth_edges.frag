// Finds the direction of an edge from four diagonal taps and blurs along it.
in vec2 vUv;
out vec4 oColor;

uniform sampler2D uTexture;
uniform vec2 uTexel;

float Luma(vec2 offset) { return dot(textureLod(uTexture, vUv + offset * uTexel, 0.0).rgb, vec3(0.3, 0.59, 0.11)); }

void main() {
  float nw = Luma(vec2(-0.5, 0.5));
  float ne = Luma(vec2(0.5, 0.5));
  float sw = Luma(vec2(-0.5, -0.5));
  float se = Luma(vec2(0.5, -0.5));
  vec2 along = vec2((nw + ne) - (sw + se), (nw + sw) - (ne + se));
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -4.0, 4.0) * 0.25 * uTexel;
  oColor = 0.5 * (textureLod(uTexture, vUv + along, 0.0) + textureLod(uTexture, vUv - along, 0.0));
}
