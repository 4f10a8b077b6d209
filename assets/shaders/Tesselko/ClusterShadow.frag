#version 300 es
precision highp float;

// Adds one piece's mask to a cluster's silhouette. Rectangles are (x, y, width, height), in cells of the board.

in vec2 vUv0;
out vec4 fragColor;

uniform vec4 _TargetRect;

uniform sampler2D _MainTex;  // the silhouette so far
uniform vec4 _EarlierRect;
uniform float _EarlierAmount;  // 0 for the first piece

uniform sampler2D _MaskTex;
uniform vec4 _MaskRect;  // in the mask's uv
uniform vec4 _PieceRect;

float IsInside(vec2 share) {
  vec2 inside = step(0.0, share) * step(share, vec2(1.0));
  return inside.x * inside.y;
}

void main() {
  vec2 cell = _TargetRect.xy + vUv0 * _TargetRect.zw;
  vec2 inEarlier = (cell - _EarlierRect.xy) / _EarlierRect.zw;
  vec2 inPiece = (cell - _PieceRect.xy) / _PieceRect.zw;

  float earlier = texture(_MainTex, inEarlier).r * IsInside(inEarlier) * _EarlierAmount;
  float piece = texture(_MaskTex, _MaskRect.xy + inPiece * _MaskRect.zw).r * IsInside(inPiece);
  // Neighbours' masks are each half on along their seam, and add up to a whole.
  fragColor = vec4(min(earlier + piece, 1.0));
}
