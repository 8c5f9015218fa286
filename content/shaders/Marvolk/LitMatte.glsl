// Large matte surfaces, such as the yard's snow and the mound under the heap: the lit surface without
// lightmap or emission. Where the quality level asks for it, the light of the sun, the lamps and the sky
// is added once a corner instead of once a pixel, and the faint gloss is left out; the sun's shadow is
// still read at every pixel. Otherwise it shades as Marvolk/Lit does.
#define MATTE_SURFACE 1
#property color _BaseColor 1 1 1 1
#property texture _BaseMap white
#property float _Smoothness 0.2
#property float _ReceiveShadows 1
#include "Marvolk/Surface.glsl"

#fragment
void main() {
    vec4 base = _BaseColor * texture(_BaseMap, v_Uvs.xy) * v_Color;
#ifdef LIT_BY_CORNER
    float shadow = _ReceiveShadows > 0.5 ? SunShadow(v_World, normalize(v_Normal)) : 1.0;
    vec3 color = base.rgb * (v_CornerLight.rgb + u_SunColor.rgb * (v_CornerLight.a * shadow));
#else
    vec3 color = ShadeReceiving(base.rgb, v_World, FacingNormal(v_Normal), _Smoothness, 1.0, _ReceiveShadows);
#endif
    o_Color = vec4(ToneMap(ApplyFog(color, v_World)), base.a);
}
