#version 300 es
precision highp float;

// A small blur of a one-channel mask.

in vec2 vUv0;
out vec4 fragColor;

uniform sampler2D _MainTex;
uniform float _BlurX;  // radius, in uv
uniform float _BlurY;

void main() {
  // Four filtered taps on a tilted square fall evenly along both axes, for a radius of up to two or three texels.
  vec2 radius = vec2(_BlurX, _BlurY);
  vec2 flatTap = vec2(0.75, 0.25) * radius;
  vec2 steepTap = vec2(-0.25, 0.75) * radius;
  fragColor = vec4(0.25 * (texture(_MainTex, vUv0 + flatTap).r + texture(_MainTex, vUv0 - flatTap).r +
                           texture(_MainTex, vUv0 + steepTap).r + texture(_MainTex, vUv0 - steepTap).r));
}
