// Opaque lit surfaces: base colour times texture times vertex colour (where baked light and ambient
// occlusion are painted), an optional lightmap in texture channel 1, the sun with its shadow, lamps and fog.
#property color _BaseColor 1 1 1 1
#property texture _BaseMap white
#property float _Smoothness 0.2
#property texture _LightMap white
#property float _LightMapStrength 0
#property color _EmissionColor 0 0 0 1
#property float _ReceiveShadows 1

#vertex
#include "Marvolk/Common.glsl"
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Uvs;  // xy: texture channel 0, zw: channel 1
out vec4 v_Color;
void main() {
    mat4 world = InstanceWorld();
    vec4 position = world * vec4(a_Position, 1.0);
    v_World = position.xyz;
    v_Normal = mat3(world) * a_Normal;
    v_Uvs = vec4(a_Uv0, a_Uv1.xy);
    v_Color = vec4(SrgbToLinear(a_Color.rgb), a_Color.a) * i_Data;
    gl_Position = u_ViewProjection * position;
}

#fragment
#include "Marvolk/Common.glsl"
#include "Marvolk/Lighting.glsl"
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Uvs;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    vec4 base = _BaseColor * texture(_BaseMap, v_Uvs.xy) * v_Color;
    vec3 n = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    // Most surfaces carry their baked light in vertex colours: they skip the lightmap's read.
    float baked = _LightMapStrength > 0.0 ? mix(1.0, texture(_LightMap, v_Uvs.zw).r, _LightMapStrength) : 1.0;
    vec3 color = ShadeReceiving(base.rgb, v_World, n, _Smoothness, baked, _ReceiveShadows) * mix(1.0, baked, 0.5 * _LightMapStrength);
    color += _EmissionColor.rgb;
    o_Color = vec4(ToneMap(ApplyFog(color, v_World)), base.a);
}
