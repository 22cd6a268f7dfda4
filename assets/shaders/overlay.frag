in vec2 vUv;
in vec4 vColor;
flat in vec4 vOutlineColor;
flat in vec4 vField;  // Pixels per unit of the field (0 for a picture), the edge, the outline's edge, additive.
out vec4 oColor;

uniform sampler2D uTexture;

void main() {
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
  vec2 inside = clamp((texel.a - vField.yz) * vField.x + 0.5, 0.0, 1.0);
  vec4 glyph = mix(vOutlineColor * inside.y, vColor, inside.x);
  oColor = vField.x > 0.0 ? glyph : vColor * vec4(texel.rgb * texel.a, texel.a);
#else
  oColor = vColor;
#endif
  oColor.a *= 1.0 - vField.w;
}
