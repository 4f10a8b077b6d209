// A jigsaw piece: the picture, cut by its mask and lit by its effect map (see Effect.frag).

in vec4 vColor;
in vec2 vUv0;  // picture
in vec4 vUv1;  // mask and effect map
in vec4 vUv2;  // colour multiplier
out vec4 fragColor;

uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _EffectTex;
uniform float _EffectSize;
uniform float _FlashAmount;

// The widths over which the mask and the effect map's green climb from 0 to 1, in effect sizes.
const float MaskRamp = 0.26;
const float BevelRamp = 1.05;

const float SeamWidth = 0.10;  // in effect sizes
const float SeamShade = 0.50;
const float BevelLight = 0.62;
const float BevelShade = 0.62;

// Full on the outline and gone one pixel outside it. Fading across the outline would leave both sides of a seam half
// clear, and the table would shine through.
float Coverage(float level, float ramp, float pixel) {
  return clamp(1.0 + (level - 0.5) / min(0.5, pixel / ramp), 0.0, 1.0);
}

void main() {
  vec3 picture = texture(_MainTex, vUv0).rgb;
  float mask = texture(_MaskTex, vUv1.xy).r;
  vec2 effect = texture(_EffectTex, vUv1.xy).rg;
  float pixel = length(vec2(dFdx(vUv1.x), dFdy(vUv1.x))) / _EffectSize;

  // From afar the mask's edge is thinner than a pixel and would flicker. The bevel's wider ramp takes over.
  float far = smoothstep(0.3 * MaskRamp, 0.7 * MaskRamp, pixel);
  float coverage = max(Coverage(mask, MaskRamp, pixel), far * Coverage(effect.g, BevelRamp, pixel));
  float depth = mix((mask - 0.5) * MaskRamp + max(effect.g - 0.65, 0.0), (effect.g - 0.5) * BevelRamp, far);

  float seam = 1.0 - smoothstep(0.0, max(SeamWidth, 0.5 * pixel), depth);
  // Close up the bevel curves away toward the outline. From afar it needs its whole width to be seen at all.
  float slope = (2.0 * effect.r - 1.0) * min(2.6 * (1.0 - effect.g) + pixel, 1.0);
  vec3 color = mix(picture, vec3(1.0), BevelLight * max(slope, 0.0) * (1.0 - 0.75 * seam));
  color *= (1.0 + BevelShade * min(slope, 0.0)) * (1.0 - SeamShade * seam);

  fragColor = vec4(mix(color, vec3(1.0), _FlashAmount), 1.0) * vUv2 * vColor * coverage;
}
