// Potato skin and flesh. Sub-mesh 0 draws the skin, sub-mesh 1 the flesh ("_FleshBlend" 1). Texture
// channel 1 carries, per vertex, the depth below the uncut surface in metres (w). Both materials read
// that depth per pixel, so the lines between the looks are crisp wherever the mesh's skin and flesh
// triangles meet: the whole skin down to about three fifths of "_SkinThickness" (where the mesh, too,
// turns from skin to flesh), then a thin remnant of skin over the flesh, and clean flesh only once the
// whole thickness is gone, where the peeled share stops counting skin. "_UseShellMap" 1 takes the
// skin's colour from a baked shell map (octahedral directions from "_ShellCenter") instead of the
// triplanar skin texture. "_Frost" and "_Char" (0 … 1, set per potato) crust the skin with rime or
// scorch it; "_RimStrength" lights the silhouette of a free potato, so that it reads against the pile.
#property texture _SkinAlbedo white
#property texture _SkinNormal normal
#property texture _ShellAlbedo white
#property color _SkinTint 0.78 0.68 0.56 1
#property color _RotColor 0.22 0.16 0.09 1
#property color _RotEdgeColor 0.35 0.25 0.12 1
#property color _AmbientLiftColor 0.5 0.45 0.4 1
#property color _FleshTint 1 1 1 1
#property color _FleshColorA 0.95 0.91 0.76 1
#property color _FleshColorB 0.90 0.83 0.62 1
#property float _SkinSmoothness 0.15
#property float _SkinNormalScale 1
#property float _SkinThickness 0.002
#property float _AmbientLiftStrength 0.3
#property float _FleshSmoothness 0.7
#property float _FleshWetness 0.8
#property float _FleshNoiseScale 60
#property float _FleshNoiseStrength 0.25
#property float _FleshBlend 0
#property float _UseShellMap 0
#property float _Frost 0
#property float _Char 0
#property color _RimColor 1 0.9 0.75 1
#property float _RimStrength 0
#property float _RimPower 3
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

// The texel of a direction in a map laid out as the generator's octahedral shell maps are.
vec2 OctUv(vec3 d) {
    d /= abs(d.x) + abs(d.y) + abs(d.z);
    vec2 p = d.xy;
    if (d.z < 0.0) p = (1.0 - abs(p.yx)) * vec2(p.x < 0.0 ? -1.0 : 1.0, p.y < 0.0 ? -1.0 : 1.0);
    return vec2(p.x * 0.5 + 0.5, 0.5 - p.y * 0.5);
}

// Tilts the normal by the screen-space slope of a height in metres: bumps without a tangent frame.
vec3 Bump(vec3 n, vec3 p, float h) {
    vec3 dpdx = dFdx(p), dpdy = dFdy(p);
    vec3 r1 = cross(dpdy, n), r2 = cross(n, dpdx);
    float det = dot(dpdx, r1);
    vec3 slope = sign(det) * (dFdx(h) * r1 + dFdy(h) * r2);
    return normalize(abs(det) * n - slope);
}

vec3 Skin(vec3 p, vec3 ln) {
    vec3 albedo = _UseShellMap > 0.5 ? textureLod(_ShellAlbedo, OctUv(normalize(p - _ShellCenter.xyz)), 0.0).rgb
                                     : Triplanar(_SkinAlbedo, p, ln, 12.0);
    albedo *= _SkinTint.rgb;
    // Earthy: a little less saturated than the texture, mottled, with dark specks and pale lenticels.
    albedo = mix(vec3(dot(albedo, vec3(0.3, 0.5, 0.2))), albedo, 0.8);
    albedo *= 0.86 + 0.24 * Noise(p * 90.0);
    float speck = smoothstep(0.72, 0.86, Noise(p * 1500.0));
    float lenticel = smoothstep(0.8, 0.92, Noise(p * 700.0 + 17.0));
    albedo = mix(albedo, albedo * 0.45, speck);
    albedo = mix(albedo, albedo * 1.35 + 0.04, lenticel * 0.6);
    return mix(albedo, _RotColor.rgb, smoothstep(0.93, 1.0, Noise(p * 35.0)) * 0.6);
}

vec3 Flesh(vec3 p, float depth) {
    float grain = Noise(p * _FleshNoiseScale);
    vec3 flesh = mix(_FleshColorA.rgb, _FleshColorB.rgb, grain) * _FleshTint.rgb;
    flesh *= 1.0 - _FleshNoiseStrength * 0.25 * (Noise(p * 900.0) - 0.5);
    // Just under the skin the flesh is yellower: a thin band that outlines a clean cut.
    float band = 1.0 - smoothstep(_SkinThickness, _SkinThickness + 0.0006, depth);
    return mix(flesh, flesh * vec3(0.9, 0.82, 0.58), band * 0.4);
}

// What a shallow shave leaves: a film of skin, thinned and torn in patches, with the flesh showing
// through. It reads as skin still to peel, not as a clean cut.
vec3 Remnant(vec3 skin, vec3 flesh, vec3 p) {
    float film = 0.72 + 0.25 * (Noise(p * 260.0) - 0.5) + 0.15 * (Noise(p * 40.0) - 0.5);
    return mix(flesh, skin * 0.92, clamp(film, 0.0, 1.0));
}

// Frost as rime in patches that close up as it thickens: 0 bare skin, 1 crusted.
float Rime(vec3 p) {
    float patches = 0.7 * (Noise(p * 180.0) - 0.5) + 0.3 * (Noise(p * 45.0) - 0.5);
    return clamp(_Frost * 1.25 - 0.3 + patches, 0.0, 1.0) * step(0.001, _Frost);
}

// Scorching, blotched: 0 none, 1 charred black.
float Scorch(vec3 p) {
    return clamp(_Char * 1.5 - 0.25 + 0.6 * (Noise(p * 70.0 + 5.0) - 0.5), 0.0, 1.0) * step(0.001, _Char);
}

// The skin under rime (pale, faintly blue) and scorch (browned, then charcoal).
vec3 Weathered(vec3 skin, float frost, float scorch) {
    skin = mix(skin, skin * vec3(0.55, 0.42, 0.30), smoothstep(0.0, 0.5, scorch));
    skin = mix(skin, vec3(0.022, 0.019, 0.017), smoothstep(0.5, 1.0, scorch));
    return mix(skin, vec3(0.72, 0.82, 0.95), frost * 0.85);
}

void main() {
    vec3 smoothNormal = FacingNormal(v_Normal);
    vec3 ln = normalize(v_LocalNormal);
    // The flesh material reads flesh from a little shallower, so that no sliver of skin colour lines it.
    float edge = _SkinThickness * (0.6 - 0.1 * _FleshBlend);
    float aa = max(fwidth(v_Depth), 1e-5);
    float cut = smoothstep(edge - aa, edge + aa, v_Depth);
    // The skin's torn edge darkens in a line just before the flesh begins.
    float lip = smoothstep(edge - 4.0 * aa - 0.0002, edge - aa, v_Depth) * (1.0 - cut);
    float clean = smoothstep(_SkinThickness - aa, _SkinThickness + aa, v_Depth);
    vec3 skinNormal = Bump(smoothNormal, v_World, 0.00025 * Noise(v_Local * 1500.0) + 0.0006 * Noise(v_Local * 160.0));
    // Knife facets: the flesh keeps part of the flat normal of each triangle.
    vec3 facet = normalize(cross(dFdx(v_World), dFdy(v_World)));
    facet = dot(facet, smoothNormal) < 0.0 ? -facet : facet;
    vec3 fleshNormal = normalize(mix(smoothNormal, facet, 0.55));
    float frost = Rime(v_Local) * (1.0 - cut);
    float scorch = Scorch(v_Local) * (1.0 - cut);
    vec3 bare = Skin(v_Local, ln);
    vec3 skin = Weathered(bare * (1.0 - 0.45 * lip), frost, scorch);
    vec3 flesh = Flesh(v_Local, v_Depth);
    vec3 albedo = mix(skin, mix(Remnant(bare, flesh, v_Local), flesh, clean), cut);
    vec3 n = normalize(mix(skinNormal, fleshNormal, cut));
    float wet = max(_FleshSmoothness, _FleshWetness);
    // The remnant's film is drier than bared flesh.
    float bared = cut * mix(0.35, 1.0, clean);
    float smoothness = mix(mix(_SkinSmoothness, 0.55, frost) * (1.0 - 0.8 * scorch), wet, bared);
    vec3 color = Shade(albedo * v_Data.rgb, v_World, n, smoothness, 1.0);
    vec3 view = normalize(u_CameraPosition.xyz - v_World);
    float facing = clamp(dot(n, view), 0.0, 1.0);
    // The light that reaches this point (sun, lamps and ambient as shaded above), for what is drawn over
    // the shading: indoors a lamp's warmth, outdoors the moon's blue, and in shadow little.
    vec3 lit = min(color / max(albedo * v_Data.rgb, vec3(0.05)), vec3(1.0));
    // Wet flesh: a sheen at grazing angles, from the sky and the sun alike.
    float sheen = pow(1.0 - facing, 4.0) * wet * bared;
    color += sheen * 0.35 * lit;
    // Rime glints: single crystals catching the light.
    color += step(0.93, Noise(v_Local * 2600.0)) * frost * 0.8 * lit;
    color += _RimColor.rgb * (_RimStrength * pow(1.0 - facing, _RimPower)) * lit;
    color += albedo * _AmbientLiftColor.rgb * _AmbientLiftStrength;
    o_Color = vec4(ToneMap(ApplyFog(color, v_World)), 1.0);
}
