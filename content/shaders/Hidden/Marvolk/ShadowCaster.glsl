// Depth only, into the sun's shadow map.
#vertex
#include "Marvolk/Common.glsl"
void main() { gl_Position = u_ViewProjection * (InstanceWorld() * vec4(a_Position, 1.0)); }

#fragment
void main() {}
