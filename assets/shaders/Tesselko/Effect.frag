#version 300 es
precision highp float;
precision highp int;

// Works out a piece's bevel from its mask.
//   red    how the bevel faces the light: 0.5 is level, more is lit, less is shaded
//   green  the share of the disc around this point that is card: 0.5 on the outline, 1 once the bevel has ended

in vec2 vUv0;
out vec4 fragColor;

uniform sampler2D _MaskTex;
uniform float _EffectSize;  // the disc's radius, in uv across the mask

const vec2 ToLight = vec2(-0.55, 0.835);

// A sunflower pattern. Each tap is taken with its opposite, which puts a straight outline at exactly one half.
const int Pairs = 8;
const vec2 Disc[Pairs] = vec2[](vec2(0.150, 0.030), vec2(-0.095, 0.270), vec2(0.255, 0.315), vec2(-0.455, 0.240),
                                vec2(0.600, 0.135), vec2(0.085, 0.705), vec2(-0.505, 0.625), vec2(0.700, 0.560));

void main() {
  // Whole texels will do, as the mask is blurred already, and cost a software rasteriser far less than filtered taps.
  vec2 size = vec2(textureSize(_MaskTex, 0));
  ivec2 last = ivec2(size) - 1;
  ivec2 corner = ivec2(vUv0 * size + 0.5);
  float radius = _EffectSize * size.x;

  float card = 0.0;
  float facing = 0.0;
  for (int i = 0; i < Pairs; ++i) {
    ivec2 offset = ivec2(floor(Disc[i] * radius));
    float ahead = texelFetch(_MaskTex, clamp(corner + offset, ivec2(0), last), 0).r;
    float behind = texelFetch(_MaskTex, clamp(corner - offset - 1, ivec2(0), last), 0).r;
    card += ahead + behind;
    facing += (behind - ahead) * dot(normalize(Disc[i]), ToLight);
  }
  card /= float(2 * Pairs);
  facing *= 1.5 / float(Pairs);

  fragColor = vec4(0.5 + 0.5 * facing, card, 0.0, 1.0);
}
