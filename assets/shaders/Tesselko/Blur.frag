#version 300 es
precision highp float;

// A small blur of a one-channel mask. The four filtered taps lie on a turned square, so that no two share a row or a
// column and the steps of a nearly level edge are spread over four levels.

in vec2 vUv0;
out vec4 fragColor;

uniform sampler2D _MainTex;
uniform float _BlurX;  // radius, in uv
uniform float _BlurY;

float Tap(float x, float y) {
  return texture(_MainTex, vUv0 + vec2(x * _BlurX, y * _BlurY)).r;
}

void main() {
  fragColor = vec4(0.25 * (Tap(0.6, 0.2) + Tap(-0.2, 0.6) + Tap(-0.6, -0.2) + Tap(0.2, -0.6)));
}
