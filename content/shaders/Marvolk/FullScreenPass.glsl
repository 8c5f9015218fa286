// The head of a full-screen pass: no depth and no culling, one triangle over the screen with texture
// coordinates, and in the fragment stage the picture that the pass reads and the colour it writes.
#ztest off
#zwrite off
#cull off

#vertex
#include "Marvolk/Common.glsl"
out vec2 v_Uv;
void main() {
    vec2 corner = FullScreenCorner();
    v_Uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}

#fragment
uniform sampler2D u_Source;
in vec2 v_Uv;
out vec4 o_Color;
