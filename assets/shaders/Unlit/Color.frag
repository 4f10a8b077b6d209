#version 300 es
precision highp float;

out vec4 fragColor;

uniform vec4 _Color;

void main() {
  fragColor = vec4(_Color.rgb, 1.0) * _Color.a;
}
