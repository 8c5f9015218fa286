// One direction of a nine-tap Gaussian blur, in five filtered reads.
#property vector _Direction 0 0 0 0
#include "Marvolk/FullScreenPass.glsl"

#fragment
void main() {
    vec2 d = _Direction.xy;
    vec3 c = texture(u_Source, v_Uv).rgb * 0.227027;
    c += (texture(u_Source, v_Uv + d * 1.384615).rgb + texture(u_Source, v_Uv - d * 1.384615).rgb) * 0.316216;
    c += (texture(u_Source, v_Uv + d * 3.230769).rgb + texture(u_Source, v_Uv - d * 3.230769).rgb) * 0.070270;
    o_Color = vec4(c, 1.0);
}
