// The player's brightness: every colour of the screen raised to 1 / gamma.
#property float _InvGamma 1
#ztest off
#zwrite off
#cull off

#vertex
#include "Marvolk/FullScreenVertex.glsl"

#fragment
uniform sampler2D _MainTex;
in vec2 v_Uv;
out vec4 o_Color;
void main() {
    vec3 c = texture(_MainTex, v_Uv).rgb;
    o_Color = vec4(pow(c, vec3(_InvGamma)), 1.0);
}
