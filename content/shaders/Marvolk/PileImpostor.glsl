// Far potatoes of the pile as discs turned to the eye that shade like a lit, speckled potato: one
// triangle where a mesh would spend a dozen on a few pixels. The quad's corners are at x, y = ±1; the
// instance's first column gives the potato's long axis and its scale.
#property texture _SkinAlbedo white
#property color _SkinTint 0.62 0.45 0.29 1
#property color _AmbientLiftColor 0.5 0.45 0.4 1
#property float _AmbientLiftStrength 0.15
#property vector _HalfSize 0.05 0.034 0 0
#cull off
#shadows off

#vertex
#include "Marvolk/Common.glsl"
out vec3 v_World;
out vec2 v_Corner;
out vec3 v_Major;
out vec3 v_Minor;
out vec3 v_Toward;
out vec3 v_Local;
void main() {
    mat4 world = InstanceWorld();
    vec3 center = world[3].xyz;
    float scale = length(world[0].xyz);
    vec3 toward = normalize(u_CameraPosition.xyz - center);
    // The long axis as the eye sees it is the long axis of the outline.
    vec3 axis = world[0].xyz / scale;
    vec3 major = axis - toward * dot(axis, toward);
    major = dot(major, major) > 1e-4 ? normalize(major) : normalize(cross(vec3(0.0, 1.0, 0.0), toward));
    vec3 minor = cross(toward, major);
    // The quad's two upper corners meet: one triangle whose sides touch the unit circle, and one of no
    // area, which the rasteriser drops before it sets it up. Half the triangles for the same disc.
    vec2 corner = a_Position.y > 0.0 ? vec2(0.0, 2.0) : vec2(a_Position.x * 1.7320508, -1.0);
    vec3 offset = major * corner.x * _HalfSize.x + minor * corner.y * _HalfSize.y;
    v_World = center + offset * scale;
    v_Corner = corner;
    v_Major = major;
    v_Minor = minor;
    v_Toward = toward;
    v_Local = offset + fract(center * 7.31);
    gl_Position = u_ViewProjection * vec4(v_World, 1.0);
}

#fragment
#include "Marvolk/Common.glsl"
#include "Marvolk/Lighting.glsl"
in vec3 v_World;
in vec2 v_Corner;
in vec3 v_Major;
in vec3 v_Minor;
in vec3 v_Toward;
in vec3 v_Local;
out vec4 o_Color;

// The skin texture in one read along the axis the surface faces most, as the potato's own shader paints
// it along all three: at a few pixels a potato the blend between them does not show.
vec3 Skin(vec3 p, vec3 n) {
    vec3 a = abs(n);
    vec2 uv = a.x > a.y && a.x > a.z ? p.yz : (a.y > a.z ? p.xz : p.xy);
    return texture(_SkinAlbedo, uv * 12.0).rgb;
}

void main() {
    float r2 = dot(v_Corner, v_Corner);
    if (r2 > 1.0) discard;
    vec3 n = normalize(v_Major * v_Corner.x + v_Minor * v_Corner.y + v_Toward * sqrt(1.0 - r2));
    vec3 skin = Skin(v_Local, n) * _SkinTint.rgb;
    vec3 color = Shade(skin, v_World, n, 0.15, 1.0) + skin * _AmbientLiftColor.rgb * _AmbientLiftStrength;
    o_Color = vec4(ToneMap(ApplyFog(color, v_World)), 1.0);
}
