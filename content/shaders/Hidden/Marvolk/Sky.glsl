// The sky dome behind everything: zenith, horizon and ground colours, the glow of the low sun, and the
// fog's colour near the horizon so that far things sink into it.
#vertex
#include "Marvolk/Common.glsl"
out vec2 v_Ndc;
void main() {
    v_Ndc = FullScreenCorner();
    gl_Position = vec4(v_Ndc, 1.0, 1.0);
}

#fragment
#include "Marvolk/Common.glsl"
#include "Marvolk/Lighting.glsl"
in vec2 v_Ndc;
out vec4 o_Color;
void main() {
    vec4 far = u_InverseViewProjection * vec4(v_Ndc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - u_CameraPosition.xyz);
    float h = dir.y;
    vec3 sky = h >= 0.0 ? mix(u_SkyHorizon.rgb, u_SkyZenith.rgb, pow(h, 0.55))
                        : mix(u_SkyHorizon.rgb, u_SkyGround.rgb, pow(min(-h * 3.0, 1.0), 0.6));
    float towardsSun = max(dot(dir, u_SunDirection.xyz), 0.0);
    float glow = smoothstep(u_SunGlow.w, 1.0, towardsSun);
    sky += u_SunGlow.rgb * (glow * glow * 1.5 + 0.25 * pow(towardsSun, 4.0));
    float haze = 1.0 - smoothstep(-0.02, 0.22, h);
    sky = mix(sky, u_FogColor.rgb, haze * min(u_FogColor.w * 40.0, 1.0));
    o_Color = vec4(ToneMap(sky), 1.0);
}
