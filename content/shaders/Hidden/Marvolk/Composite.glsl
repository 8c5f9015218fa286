// The 3D view scaled up to the window, with its glow added, graded, vignetted and dithered.
#property vector _Grade 0.28 1 1 0
#property color _Tint 1 1 1 1
#property float _Dither 1
#ztest off
#zwrite off
#cull off

#vertex
#include "Marvolk/FullScreenVertex.glsl"

#fragment
#define GLOW
#include "Marvolk/CompositeStages.glsl"
