// The player's brightness: every colour of the screen raised to 1 / gamma.
#property float _InvGamma 1
#include "Marvolk/FullScreenPass.glsl"

#fragment
void main() {
    vec3 c = texture(u_Source, v_Uv).rgb;
    o_Color = vec4(pow(c, vec3(_InvGamma)), 1.0);
}
