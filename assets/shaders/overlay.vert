layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec4 aField;

uniform vec2 uTexel;  // 1 / the size of the screen.

out vec2 vUv;
out vec4 vColor;
flat out vec4 vOutlineColor;
flat out vec4 vField;

void main() {
  gl_Position = vec4(aPosition * uTexel * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vOutlineColor = vec4(aOutlineColor.rgb * aOutlineColor.a, aOutlineColor.a);
  vField = aField;
}
