#version 300 es
precision highp float;

// For pieces inside a masked list. A RectMask clips by scissor, outside the shader, so nothing has to be added.
#include "Tesselko/Piece.glsl"
