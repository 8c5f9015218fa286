// Water: a dark body with ripples and pale streaks that travel along `_FlowDirection` (world x and z) at
// `_FlowSpeed` metres a second, lit like the other surfaces and tinted by the light baked into the vertex
// colours. Running water has gentle wavelets carried down the stream and long soft streaks along it, as
// much paler as `_FoamAmount` says; a speed of zero is still water that only shivers. `_BaseColor`'s alpha is how much of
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
    vec3 surface = FacingNormal(v_Normal);
    vec3 downstream = vec3(along.x, 0.0, along.y), sideways = vec3(across.x, 0.0, across.y);
    // Still water shivers.
    float ripple = sin(s * 23.0 + sin(c * 17.0) * 1.3) * 0.5 + sin(s * 9.0 - c * 11.0 + t * 1.7) * 0.5;
    vec3 still = normalize(sideways * ripple * 0.05 + downstream * ripple * 0.08 + surface);
    // Running water: the slope of a few low wavelets, a decimetre or two long, that the stream carries and
    // that change a little as they go, so that the light on them slides rather than flickers.
    vec2 slope = vec2(0.0);
    const vec3 waves[3] = vec3[3](vec3(18.0, 4.0, 0.12), vec3(11.0, -9.0, 0.1), vec3(27.0, 13.0, 0.06));
    for (int i = 0; i < 3; ++i) {
        float phase = dot(waves[i].xy, vec2(s, c)) + t * (1.1 + 0.6 * float(i));
        slope += waves[i].xy / length(waves[i].xy) * cos(phase) * waves[i].z;
    }
    vec3 running = normalize(surface - downstream * slope.x - sideways * slope.y);
    float flowing = clamp(abs(_FlowSpeed) * 5.0, 0.0, 1.0);
    vec3 n = normalize(mix(still, running, flowing));
    // Thin streaks along the stream, a few centimetres wide, that wander across it and fade in and out as
    // they are carried; where they would be finer than the pixels they fade into the water's tone.
    float lane = sin(c * 38.0 + 1.6 * sin(s * 3.1 + c * 4.0)) * 0.5 + 0.5;
    float fade = smoothstep(0.2, 1.0, sin(s * 2.3 + c * 7.0) * 0.5 + 0.5);
    float fine = 1.0 - clamp(fwidth(c) * 38.0 / 2.0, 0.0, 1.0);
    float foam = clamp(smoothstep(0.55, 1.0, lane) * fade * fine * 0.45 * _FoamAmount, 0.0, 1.0);
    vec3 albedo = mix(_BaseColor.rgb, _FoamColor.rgb, foam) * v_Color.rgb;
    vec3 color = ShadeReceiving(albedo, v_World, n, _Smoothness, 1.0, 1.0);
    vec3 toEye = normalize(u_CameraPosition.xyz - v_World);
    // Running water throws back a little of the sky even seen steeply, so that its wavelets show at the feet.
    float grazing = pow(1.0 - clamp(dot(toEye, n), 0.0, 1.0), 5.0) + 0.1 * flowing;
    color += AmbientLight(reflect(-toEye, n)) * (_Sheen * grazing) * v_Color.rgb;
    // Light lost on the way down and up again: one depth's share straight down, more the flatter the look.
    float straight = max(abs(dot(toEye, surface)), 0.05);
    float hides = 1.0 - pow(1.0 - _BaseColor.a, 1.0 / straight);
    o_Color = vec4(ToneMap(ApplyFog(color, v_World)), max(hides, foam));
}
