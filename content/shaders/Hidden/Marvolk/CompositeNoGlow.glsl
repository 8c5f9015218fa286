// The composite when there is no glow: one texture read a pixel fewer.
#property vector _Grade 0.28 1 1 0
#property color _Tint 1 1 1 1
#property float _Dither 1
#ztest off
#zwrite off
#cull off

#vertex
#include "Marvolk/FullScreenVertex.glsl"

#fragment
#include "Marvolk/CompositeStages.glsl"
