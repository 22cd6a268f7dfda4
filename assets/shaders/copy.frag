in vec2 vUv;
out vec4 oColor;

uniform sampler2D uTexture;

void main() { oColor = textureLod(uTexture, vUv, 0.0); }
