// The bright parts of the view, an eighth of its size: four filtered reads spread over each 8 × 8 block.
#property float _Threshold 0.72
#include "Marvolk/FullScreenPass.glsl"

#fragment
void main() {
    vec2 texel = 2.0 / vec2(textureSize(u_Source, 0));
    vec3 c = 0.25 * (texture(u_Source, v_Uv + texel * vec2(-1.0, -1.0)).rgb + texture(u_Source, v_Uv + texel * vec2(1.0, -1.0)).rgb +
                     texture(u_Source, v_Uv + texel * vec2(-1.0, 1.0)).rgb + texture(u_Source, v_Uv + texel * vec2(1.0, 1.0)).rgb);
    float bright = max(max(c.r, c.g), c.b);
    float keep = smoothstep(_Threshold, 1.0, bright);
    o_Color = vec4(c * keep, 1.0);
}
