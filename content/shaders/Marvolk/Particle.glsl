// Camera-facing quads of particle systems: a soft round spot (or the base map), tinted per particle by
// the instance colour, blended and fogged. A particle fades out as it comes within "_NearFade" metres of
// the eye, so that a flake drifting past the face never covers the view as a blot.
#property color _BaseColor 1 1 1 1
#property texture _BaseMap white
#property float _Softness 1
#property float _NearFade 1
#queue 3000
#blend alpha
#zwrite off
#cull off
#shadows off

#vertex
#include "Marvolk/Common.glsl"
out vec3 v_World;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    vec4 position = InstanceWorld() * vec4(a_Position, 1.0);
    v_World = position.xyz;
    v_Uv = a_Uv0;
    v_Color = vec4(SrgbToLinear(i_Data.rgb), i_Data.a);
    gl_Position = u_ViewProjection * position;
}

#fragment
#include "Marvolk/Common.glsl"
#include "Marvolk/Lighting.glsl"
in vec3 v_World;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    vec4 base = _BaseColor * texture(_BaseMap, v_Uv) * v_Color;
    float r = length(v_Uv * 2.0 - 1.0);
    base.a *= mix(1.0, 1.0 - smoothstep(0.35, 1.0, r), _Softness);
    base.a *= smoothstep(0.25 * _NearFade, _NearFade, distance(v_World, u_CameraPosition.xyz));
    vec3 lit = base.rgb * (AmbientLight(vec3(0.0, 1.0, 0.0)) + u_SunColor.rgb * 0.5);
    o_Color = vec4(ToneMap(ApplyFog(lit, v_World)), base.a);
}
