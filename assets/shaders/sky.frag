in vec3 vRay;
out vec4 oColor;

uniform sampler2D uTexture;  // Tiling noise. Red: cloud density. Green and blue: its slope along x and z.

void main() {
  vec3 ray = normalize(vRay);
  float sunward = max(dot(ray, uToSun.xyz), 0.0);
  float above = smoothstep(0.0, 0.1, ray.y);
  float halo = Lobe(sunward, 90.0);
  vec3 color = SkyColor(ray) + uSunGlow.rgb * (0.55 * halo * above);
  color += uSunColor.rgb * (5.0 * smoothstep(0.99925, 0.9996, sunward));

  // The clouds lie on a flattened dome and drift with the wind.
  vec2 uv = ray.xz * (0.21 / (abs(ray.y) + 0.2)) + uEye.w * vec2(0.0011, 0.0004);
  vec3 noise = texture(uTexture, uv).rgb;
  float depth = noise.r - (1.0 - uCloudLight.w);
  float lit = clamp(0.85 - 2.6 * dot(noise.gb - 0.5, uToSun.xz) - 1.6 * depth, 0.0, 1.0);
  vec3 cloud = mix(uCloudShade.rgb, uCloudLight.rgb, lit) + uSunGlow.rgb * (halo * lit);
  color = mix(color, cloud, smoothstep(0.0, 0.11, depth) * smoothstep(0.015, 0.2, ray.y) * 0.94);

  // Half a step of dither hides the banding of so wide a gradient.
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
  oColor = vec4(ToDisplay(color) + dither / 255.0, 1.0);
}
