#version 300 es
// Texture times colour inside the rounded box of Vertex.h. It is built with and without TEXTURE and BOX, so that a
// quad pays only for what it uses.
precision highp float;

in vec4 vColor;
out vec4 fragColor;

#ifdef TEXTURE
in vec2 vUv0;
uniform sampler2D _MainTex;

// Only the nearest mipmap is read. Leaning to the larger one keeps it from being magnified, which blurs.
const float MipmapBias = -0.4;
#endif

#ifdef BOX
in vec4 vUv1;
in vec4 vUv2;

float Ramp(float distanceInside, float width, bool blurred) {
  float t = clamp(0.5 + distanceInside / width, 0.0, 1.0);
  return blurred ? t * t * (3.0 - 2.0 * t) : t;
}

float BoxCoverage(vec2 offset, vec2 halfSize, float radius, float blur, float outline) {
  radius = min(radius, min(halfSize.x, halfSize.y));
  vec2 pastCorner = abs(offset) - halfSize + radius;
  float inside = radius - length(max(pastCorner, 0.0)) - min(max(pastCorner.x, pastCorner.y), 0.0);

  vec2 alongX = dFdx(offset);
  vec2 alongY = dFdy(offset);
  float pixel = sqrt(0.5 * (dot(alongX, alongX) + dot(alongY, alongY)));
  float width = max(max(blur, pixel), 1e-6);

  float hole = outline > 0.0 ? Ramp(inside - outline, width, blur > pixel) : 0.0;
  return halfSize.x > 0.0 ? Ramp(inside, width, blur > pixel) - hole : 1.0;
}
#endif

void main() {
  fragColor = vColor;
#ifdef TEXTURE
  fragColor *= texture(_MainTex, vUv0, MipmapBias);
#endif
#ifdef BOX
  fragColor *= BoxCoverage(vUv1.xy, vUv1.zw, vUv2.x, vUv2.y, vUv2.z);
#endif
}
