in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

uniform sampler2D uTexture;

void main() {
  vec4 texel = texture(uTexture, vUv);
  oColor = vColor * vec4(texel.rgb * texel.a, texel.a);
}
