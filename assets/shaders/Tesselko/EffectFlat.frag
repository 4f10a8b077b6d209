#version 300 es
precision highp float;
precision highp int;

// The effect map where the whole disc of Effect.frag is card or is table: every tap reads the same, so card is that
// one value and the bevel is level. It reads the same texel that Effect.frag starts its taps from.

in vec2 vUv0;
out vec4 fragColor;

uniform sampler2D _MaskTex;

void main() {
  vec2 size = vec2(textureSize(_MaskTex, 0));
  ivec2 corner = clamp(ivec2(vUv0 * size + 0.5), ivec2(0), ivec2(size) - 1);
  fragColor = vec4(0.5, texelFetch(_MaskTex, corner, 0).r, 0.0, 1.0);
}
