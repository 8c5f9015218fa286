// Potato skin and flesh. Sub-mesh 0 draws the skin, sub-mesh 1 the flesh ("_FleshBlend" 1). Texture
// channel 1 carries, per vertex, the depth below the uncut surface in metres (w), which gives the crisp
// rim where skin meets flesh. "_UseShellMap" 1 takes the skin's colour from a baked shell map around
// "_ShellCenter" instead of the triplanar skin texture.
#property texture _SkinAlbedo white
#property texture _SkinNormal normal
#property texture _ShellAlbedo white
#property color _SkinTint 0.62 0.45 0.29 1
#property color _RotColor 0.22 0.16 0.09 1
#property color _RotEdgeColor 0.35 0.25 0.12 1
#property color _AmbientLiftColor 0.5 0.45 0.4 1
#property color _FleshTint 1 1 1 1
#property color _FleshColorA 0.96 0.90 0.68 1
#property color _FleshColorB 0.90 0.80 0.52 1
#property float _SkinSmoothness 0.15
#property float _SkinNormalScale 1
#property float _SkinThickness 0.0015
#property float _AmbientLiftStrength 0.15
#property float _FleshSmoothness 0.55
#property float _FleshWetness 0.6
#property float _FleshNoiseScale 60
#property float _FleshNoiseStrength 0.25
#property float _FleshBlend 0
#property float _UseShellMap 0
#property vector _ShellCenter 0 0 0 0

#vertex
#include "Marvolk/Common.glsl"
out vec3 v_World;
out vec3 v_Local;
out vec3 v_Normal;
out vec3 v_LocalNormal;
out float v_Depth;
out vec4 v_Data;
void main() {
    mat4 world = InstanceWorld();
    vec4 position = world * vec4(a_Position, 1.0);
    v_World = position.xyz;
    v_Local = a_Position;
    v_Normal = mat3(world) * a_Normal;
    v_LocalNormal = a_Normal;
    v_Depth = a_Uv1.w;
    v_Data = i_Data;
    gl_Position = u_ViewProjection * position;
}

#fragment
#include "Marvolk/Common.glsl"
#include "Marvolk/Lighting.glsl"
in vec3 v_World;
in vec3 v_Local;
in vec3 v_Normal;
in vec3 v_LocalNormal;
in float v_Depth;
in vec4 v_Data;
out vec4 o_Color;

float Hash(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
float Noise(vec3 p) {
    vec3 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

vec3 Triplanar(sampler2D map, vec3 p, vec3 n, float scale) {
    vec3 w = pow(abs(n), vec3(4.0));
    w /= dot(w, vec3(1.0));
    return texture(map, p.yz * scale).rgb * w.x + texture(map, p.xz * scale).rgb * w.y + texture(map, p.xy * scale).rgb * w.z;
}

void main() {
    vec3 n = normalize(v_Normal);
    vec3 ln = normalize(v_LocalNormal);
    vec3 skin = Triplanar(_SkinAlbedo, v_Local, ln, 12.0) * _SkinTint.rgb;
    if (_UseShellMap > 0.5) {
        vec3 d = normalize(v_Local - _ShellCenter.xyz);
        vec2 uv = vec2(atan(d.z, d.x) / 6.2831853 + 0.5, d.y * 0.5 + 0.5);
        skin = texture(_ShellAlbedo, uv).rgb * _SkinTint.rgb;
    }
    float speckle = Noise(v_Local * 220.0);
    skin *= 0.82 + 0.3 * speckle;
    skin = mix(skin, _RotColor.rgb, smoothstep(0.93, 1.0, Noise(v_Local * 35.0)) * 0.8);
    float grain = Noise(v_Local * _FleshNoiseScale);
    vec3 flesh = mix(_FleshColorA.rgb, _FleshColorB.rgb, grain) * _FleshTint.rgb;
    flesh *= 1.0 - _FleshNoiseStrength * 0.3 * (grain - 0.5);
    // Just under the skin the flesh is darker and yellower: the rim that shows a clean cut.
    float rim = 1.0 - smoothstep(0.0, _SkinThickness * 2.0 + 0.0005, v_Depth);
    flesh = mix(flesh, flesh * vec3(0.86, 0.78, 0.55), rim * (1.0 - _FleshBlend * 0.4));
    vec3 albedo = mix(skin, flesh, _FleshBlend);
    float smoothness = mix(_SkinSmoothness, max(_FleshSmoothness, _FleshWetness * 0.8), _FleshBlend);
    vec3 color = Shade(albedo * v_Data.rgb, v_World, n, smoothness, 1.0);
    color += albedo * _AmbientLiftColor.rgb * _AmbientLiftStrength;
    o_Color = vec4(ToneMap(ApplyFog(color, v_World)), 1.0);
}
