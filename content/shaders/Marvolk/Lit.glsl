// Opaque lit surfaces: base colour times texture times vertex colour (where baked light and ambient
// occlusion are painted), an optional lightmap in texture channel 1, the sun with its shadow, lamps and fog.
#property color _BaseColor 1 1 1 1
#property texture _BaseMap white
#property float _Smoothness 0.2
#property texture _LightMap white
#property float _LightMapStrength 0
#property color _EmissionColor 0 0 0 1
#property float _ReceiveShadows 1
#include "Marvolk/Surface.glsl"

#fragment
void main() {
    vec4 base = _BaseColor * texture(_BaseMap, v_Uvs.xy) * v_Color;
    vec3 n = FacingNormal(v_Normal);
    // Most surfaces carry their baked light in vertex colours: they skip the lightmap's read.
    float baked = _LightMapStrength > 0.0 ? mix(1.0, texture(_LightMap, v_Uvs.zw).r, _LightMapStrength) : 1.0;
    vec3 color = ShadeReceiving(base.rgb, v_World, n, _Smoothness, baked, _ReceiveShadows) * mix(1.0, baked, 0.5 * _LightMapStrength);
    color += _EmissionColor.rgb;
    o_Color = vec4(ToneMap(ApplyFog(color, v_World)), base.a);
}
