#version 300 es
precision highp float;

#include "Tesselko/Piece.glsl"
