// Running water: a dark body with ripples and pale streaks of foam that travel along `_FlowDirection`
// (world x and z) at `_FlowSpeed` metres a second, lit like the other surfaces and tinted by the light
// baked into the vertex colours. A speed of zero is still water that only shivers.
#property color _BaseColor 0.16 0.26 0.30 1
#property color _FoamColor 0.78 0.84 0.86 1
#property vector _FlowDirection 0 0 -1 0
#property float _FlowSpeed 0.5
#property float _Smoothness 0.85
#include "Marvolk/Surface.glsl"

#fragment
void main() {
    vec2 along = normalize(_FlowDirection.xz + vec2(1e-5, 0.0));
    vec2 across = vec2(-along.y, along.x);
    float t = u_CameraPosition.w;
    // Metres down the stream from where the water is now, and across it.
    float s = dot(v_World.xz, along) - t * _FlowSpeed;
    float c = dot(v_World.xz, across);
    float ripple = sin(s * 23.0 + sin(c * 17.0) * 1.3) * 0.5 + sin(s * 9.0 - c * 11.0 + t * 1.7) * 0.5;
    // Small flecks of foam: short along the stream, broken across it.
    float streak = sin(s * 13.0 + sin(c * 31.0 + s * 3.0) * 2.0) * sin(c * 19.0 + s * 1.3);
    float foam = smoothstep(0.7, 1.0, streak) * 0.35;
    vec3 n = normalize(vec3(across.x, 0.0, across.y) * ripple * 0.05 + vec3(along.x, 0.0, along.y) * ripple * 0.08 +
                       FacingNormal(v_Normal));
    vec3 albedo = mix(_BaseColor.rgb, _FoamColor.rgb, clamp(foam, 0.0, 1.0)) * v_Color.rgb;
    vec3 color = ShadeReceiving(albedo, v_World, n, _Smoothness, 1.0, 1.0);
    o_Color = vec4(ToneMap(ApplyFog(color, v_World)), 1.0);
}
