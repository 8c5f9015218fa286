// The composite when there is no glow: one texture read a pixel fewer.
#include "Marvolk/CompositePass.glsl"
