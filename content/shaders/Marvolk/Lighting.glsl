// Light, shadow, fog and tone for lit surfaces. Needs Common.glsl first.
uniform highp sampler2DShadow u_ShadowMap;

#include "Marvolk/DiffuseLight.glsl"

// The normal on the side of the face that the eye sees, so that both sides of a face are lit as its front.
vec3 FacingNormal(vec3 normal) { return normalize(gl_FrontFacing ? normal : -normal); }

float SunShadow(vec3 world, vec3 n) {
    if (u_ShadowParams.x < 0.5) return 1.0;
    vec4 s = u_ShadowMatrix * vec4(world + n * u_ShadowParams.z, 1.0);
    vec3 p = s.xyz / s.w;
    vec2 edge = min(p.xy, 1.0 - p.xy);
    if (min(edge.x, edge.y) <= 0.0 || p.z >= 1.0) return 1.0;
    float lit;
    if (u_ShadowParams.w > 0.5) {
        // Each read is already a filtered 2 × 2 comparison; two reads across the diagonal soften the edge
        // about as much as four did.
        float o = u_ShadowParams.y * 0.75;
        lit = 0.5 * (texture(u_ShadowMap, vec3(p.xy + vec2(-o, o * 0.5), p.z)) +
                     texture(u_ShadowMap, vec3(p.xy + vec2(o, -o * 0.5), p.z)));
    } else {
        lit = texture(u_ShadowMap, p);
    }
    // Fades out towards the border of the shadowed box instead of ending in a line.
    float fade = smoothstep(0.0, 0.08, min(edge.x, edge.y));
    return mix(1.0, mix(1.0, lit, u_SunDirection.w), fade);
}

// Soft-wrapped diffuse and a little gloss: the stylised look of painted, worn surfaces. `receive` 0 leaves
// the sun's shadow off the surface.
vec3 ShadeReceiving(vec3 albedo, vec3 world, vec3 n, float smoothness, float ambientOcclusion, float receive) {
    vec3 v = normalize(u_CameraPosition.xyz - world);
    vec3 l = u_SunDirection.xyz;
    float wrap = SunWrap(n);
    float shadow = receive > 0.5 ? SunShadow(world, n) : 1.0;
    float power = exp2(smoothness * 9.0 + 1.0);
    float gloss = smoothness * smoothness * pow(max(dot(n, normalize(l + v)), 0.0), power);
    vec3 light = u_SunColor.rgb * (wrap * shadow);
    vec3 shine = u_SunColor.rgb * (gloss * shadow * step(0.0, dot(n, l)));
#if LIGHT_SLOTS > 0
    for (int i = 0; i < LIGHT_SLOTS; ++i) {
        vec3 dir;
        float falloff = LampFalloff(i, world, dir);
        light += u_LightColor[i].rgb * (LampLambert(n, dir) * falloff);
        shine += u_LightColor[i].rgb * (falloff * smoothness * smoothness *
                                        pow(max(dot(n, normalize(dir + v)), 0.0), power));
    }
#endif
    light += AmbientLight(n) * ambientOcclusion;
    return albedo * light + shine;
}

vec3 Shade(vec3 albedo, vec3 world, vec3 n, float smoothness, float ambientOcclusion) {
    return ShadeReceiving(albedo, world, n, smoothness, ambientOcclusion, 1.0);
}

vec3 ApplyFog(vec3 color, vec3 world) {
    vec3 ray = world - u_CameraPosition.xyz;
    float distance = max(length(ray) - u_FogParams.z, 0.0);
    float density = u_FogColor.w;
    if (u_FogParams.x > 0.0) density *= exp(-u_FogParams.x * max(0.5 * (world.y + u_CameraPosition.y) - u_FogParams.y, 0.0));
    float keep = exp(-density * distance);
    float towardsSun = max(dot(normalize(ray), u_SunDirection.xyz), 0.0);
    float sun2 = towardsSun * towardsSun;
    vec3 fog = u_FogColor.rgb + u_SunGlow.rgb * (0.35 * sun2 * sun2 * sun2);
    return mix(fog, color, keep);
}

// Linear light to the 8-bit picture: exposure, a filmic curve, then the display's gamma.
vec3 ToneMap(vec3 c) {
    c *= u_Exposure.x;
    c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
    return pow(c, vec3(1.0 / 2.2));
}
