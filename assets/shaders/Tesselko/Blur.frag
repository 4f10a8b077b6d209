#version 300 es
precision highp float;

// A small blur of a one-channel mask, along the line (_BlurX, _BlurY). Run it once for each axis.

in vec2 vUv0;
out vec4 fragColor;

uniform sampler2D _MainTex;
uniform float _BlurX;  // radius, in uv
uniform float _BlurY;

void main() {
  vec2 reach = 0.75 * vec2(_BlurX, _BlurY);
  float around = texture(_MainTex, vUv0 - reach).r + texture(_MainTex, vUv0 + reach).r;
  fragColor = vec4(0.36 * texture(_MainTex, vUv0).r + 0.32 * around);
}
