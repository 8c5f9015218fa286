// The vertex stage of a full-screen pass: one triangle over the screen, with texture coordinates.
#include "Marvolk/Common.glsl"
out vec2 v_Uv;
void main() {
    vec2 corner = FullScreenCorner();
    v_Uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
