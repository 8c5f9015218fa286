// Water: a dark body with ripples and pale streaks of foam that travel along `_FlowDirection` (world x and
// z) at `_FlowSpeed` metres a second, lit like the other surfaces and tinted by the light baked into the
// vertex colours. A speed of zero is still water that only shivers. `_BaseColor`'s alpha is how much of
// what lies under the surface the water hides seen straight down; a slanting look passes through more
// water and sees less. A material in the transparent queue blends by it, so that what floats in the water
// shows through; in the opaque queue the water hides everything under it. `_Sheen` is the share of the
// light from above that the surface throws back at a grazing look, where its ripples show most.
#property color _BaseColor 0.16 0.26 0.30 1
#property color _FoamColor 0.78 0.84 0.86 1
#property float _FoamAmount 0.35
#property vector _FlowDirection 0 0 -1 0
#property float _FlowSpeed 0.5
#property float _Smoothness 0.85
#property float _Sheen 0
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
    float foam = clamp(smoothstep(0.7, 1.0, streak) * _FoamAmount, 0.0, 1.0);
    vec3 surface = FacingNormal(v_Normal);
    vec3 n = normalize(vec3(across.x, 0.0, across.y) * ripple * 0.05 + vec3(along.x, 0.0, along.y) * ripple * 0.08 +
                       surface);
    vec3 albedo = mix(_BaseColor.rgb, _FoamColor.rgb, foam) * v_Color.rgb;
    vec3 color = ShadeReceiving(albedo, v_World, n, _Smoothness, 1.0, 1.0);
    vec3 toEye = normalize(u_CameraPosition.xyz - v_World);
    float grazing = pow(1.0 - clamp(dot(toEye, n), 0.0, 1.0), 5.0);
    color += AmbientLight(reflect(-toEye, n)) * (_Sheen * grazing) * v_Color.rgb;
    // Light lost on the way down and up again: one depth's share straight down, more the flatter the look.
    float straight = max(abs(dot(toEye, surface)), 0.05);
    float hides = 1.0 - pow(1.0 - _BaseColor.a, 1.0 / straight);
    o_Color = vec4(ToneMap(ApplyFog(color, v_World)), max(hides, foam));
}
