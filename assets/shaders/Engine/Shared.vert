#version 300 es

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv0;
layout(location = 3) in vec4 aUv1;
layout(location = 4) in vec4 aUv2;

// The scale (xy) and offset (zw) that take the view to clip space.
uniform vec4 uView;

out vec4 vColor;
out vec2 vUv0;
out vec4 vUv1;
out vec4 vUv2;

void main() {
  gl_Position = vec4(aPosition * uView.xy + uView.zw, 0.0, 1.0);
  vColor = vec4(aColor.rgb, 1.0) * clamp(aColor.a, 0.0, 1.0);
  vUv0 = aUv0;
  vUv1 = aUv1;
  vUv2 = aUv2;
}
