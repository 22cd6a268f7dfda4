// One triangle over the whole target, on the far plane.
out vec2 vUv;
out vec3 vRay;

void main() {
  vUv = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2);
  gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
  vRay = (uSkyRays * gl_Position).xyz;
}
