// Far potatoes of the pile as flat shapes turned to the eye that shade like a lit, speckled potato: a
// triangle or two where a mesh would spend a dozen on a few pixels. A cell's impostors come baked into one
// plain mesh: each corner's position is its potato's centre, its normal the potato's long axis times its
// scale, and its first texture channel the corner around the unit circle that becomes the outline. The
// impostor of a potato within "_HideWithin" metres of the eye collapses, for there the potato's own mesh
// is drawn. What the pixels need goes in three interpolated values, for a software rasteriser sets up every
// one of them for every triangle: the point on the outline, the point within the unit disc turned into the
// world (whose length gives the depth of the sphere the potato is shaded as, and which with the way to the
// eye gives its normal), and the point on the skin's texture.
#property texture _SkinAlbedo white
#property color _SkinTint 0.62 0.45 0.29 1
#property color _AmbientLiftColor 0.5 0.45 0.4 1
#property float _AmbientLiftStrength 0.3
#property vector _HalfSize 0.05 0.034 0 0
#property float _HideWithin 0
#cull off
#shadows off

#vertex
#include "Marvolk/Common.glsl"
out vec4 v_WorldDiscX;  // xyz: the point on the outline; w: the disc's x
out vec4 v_DiscYzSkinXy;
out float v_SkinZ;
void main() {
    vec3 center = a_Position;
    vec3 offset = u_CameraPosition.xyz - center;
    float scale = length(a_Normal);
    vec3 toward = normalize(offset);
    // The long axis as the eye sees it is the long axis of the outline.
    vec3 axis = a_Normal / scale;
    vec3 major = axis - toward * dot(axis, toward);
    major = dot(major, major) > 1e-4 ? normalize(major) : normalize(cross(vec3(0.0, 1.0, 0.0), toward));
    vec3 minor = cross(toward, major);
    vec3 reach = major * a_Uv0.x * _HalfSize.x + minor * a_Uv0.y * _HalfSize.y;
    vec3 world = center + reach * scale;
    vec3 disc = major * a_Uv0.x + minor * a_Uv0.y;
    vec3 skin = reach + fract(center * 7.31);
    v_WorldDiscX = vec4(world, disc.x);
    v_DiscYzSkinXy = vec4(disc.yz, skin.xy);
    v_SkinZ = skin.z;
    // Every corner of a hidden impostor lands on one point beyond the far plane: nothing is left to draw.
    bool hidden = dot(offset, offset) <= _HideWithin * _HideWithin;
    gl_Position = hidden ? vec4(0.0, 0.0, 2.0, 1.0) : u_ViewProjection * vec4(world, 1.0);
}

#fragment
#include "Marvolk/Common.glsl"
#include "Marvolk/Lighting.glsl"
in vec4 v_WorldDiscX;
in vec4 v_DiscYzSkinXy;
in float v_SkinZ;
out vec4 o_Color;

// The skin texture in one read along the axis the surface faces most, as the potato's own shader paints
// it along all three: at a few pixels a potato the blend between them does not show.
vec3 Skin(vec3 p, vec3 n) {
    vec3 a = abs(n);
    vec2 uv = a.x > a.y && a.x > a.z ? p.yz : (a.y > a.z ? p.xz : p.xy);
    return texture(_SkinAlbedo, uv * 12.0).rgb;
}

void main() {
    vec3 disc = vec3(v_WorldDiscX.w, v_DiscYzSkinXy.xy);
    float r2 = dot(disc, disc);
    if (r2 > 1.0) discard;
    vec3 world = v_WorldDiscX.xyz;
    // The way to the eye from the pixel rather than from the potato's centre: the same within a degree
    // or two beyond the impostor distance.
    vec3 n = normalize(disc + normalize(u_CameraPosition.xyz - world) * sqrt(1.0 - r2));
    vec3 skin = Skin(vec3(v_DiscYzSkinXy.zw, v_SkinZ), n) * _SkinTint.rgb;
    vec3 color = Shade(skin, world, n, 0.15, 1.0) + skin * _AmbientLiftColor.rgb * _AmbientLiftStrength;
    o_Color = vec4(ToneMap(ApplyFog(color, world)), 1.0);
}
