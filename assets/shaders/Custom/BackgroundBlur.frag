#version 300 es
precision highp float;

// A soft, tinted, see-through picture.

in vec4 vColor;
in vec2 vUv0;
out vec4 fragColor;

uniform sampler2D _MainTex;
uniform float _BlurSize;  // the radius, in pixels of the picture
uniform float _Opacity;
uniform vec4 _TintColor;

const int Taps = 16;
const float GoldenAngle = 2.39996;

void main() {
  vec2 radius = _BlurSize / vec2(textureSize(_MainTex, 0));
  // Taps on a sunflower spiral cover a disc evenly, without the double edges that a grid leaves.
  vec4 sum = vec4(0.0);
  for (int i = 0; i < Taps; ++i) {
    float angle = float(i) * GoldenAngle;
    sum += texture(_MainTex, vUv0 + vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(Taps)) * radius);
  }
  fragColor = sum / float(Taps) * vec4(_TintColor.rgb, 1.0) * _TintColor.a * _Opacity * vColor;
}
