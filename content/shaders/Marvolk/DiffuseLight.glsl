// The diffuse light of the sun, the lamps and the sky, which either stage may add: a matte surface lit once a
// corner adds it in its vertex stage. Needs Common.glsl first.

// The lamps that light what is drawn, given for each draw: a program is built for each number of them up
// to the quality level's limit, and a draw takes the one for as many as reach it. A fixed count lets the
// compiler unroll the loop over them, and a lamp that lights nothing of a draw costs its pixels nothing.
#ifndef LIGHT_SLOTS
#define LIGHT_SLOTS 8
#endif
#if LIGHT_SLOTS > 0
uniform vec4 u_LightPosition[LIGHT_SLOTS];  // w: 1 / range squared
uniform vec4 u_LightColor[LIGHT_SLOTS];     // linear, times intensity
uniform vec4 u_LightSpot[LIGHT_SLOTS];      // w: cosine of the outer cone, -2 for a point light

// How much of lamp `i` reaches `world`, by its range and its cone; `dir` is the way to it.
float LampFalloff(int i, vec3 world, out vec3 dir) {
    vec3 toLight = u_LightPosition[i].xyz - world;
    float d2 = dot(toLight, toLight);
    dir = toLight * inversesqrt(max(d2, 1e-6));
    float falloff = clamp(1.0 - d2 * u_LightPosition[i].w, 0.0, 1.0);
    falloff *= falloff;
    if (u_LightSpot[i].w > -1.5) {
        float c = dot(-dir, u_LightSpot[i].xyz);
        falloff *= smoothstep(u_LightSpot[i].w, mix(u_LightSpot[i].w, 1.0, 0.25), c);
    }
    return falloff;
}
#endif

// A lamp's diffuse term, wrapped a little past the edge of the lit side.
float LampLambert(vec3 n, vec3 dir) { return clamp((dot(n, dir) + 0.1) / 1.1, 0.0, 1.0); }

// The sun's diffuse term, soft-wrapped past the edge of the lit side; its shadow is not in it.
float SunWrap(vec3 n) { return clamp((dot(n, u_SunDirection.xyz) + 0.15) / 1.15, 0.0, 1.0); }

vec3 AmbientLight(vec3 n) {
    float up = clamp(n.y, -1.0, 1.0);
    return up >= 0.0 ? mix(u_AmbientEquator.rgb, u_AmbientSky.rgb, up)
                     : mix(u_AmbientEquator.rgb, u_AmbientGround.rgb, -up);
}
