// The 3D view scaled up to the window, with its glow added, graded, vignetted and dithered.
#define GLOW
#include "Marvolk/CompositePass.glsl"
