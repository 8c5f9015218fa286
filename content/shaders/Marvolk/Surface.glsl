// The head of lit surfaces: the vertex stage that places a mesh and passes on its world position, normal,
// both texture channels and vertex colour (linear, times the instance's colour), and in the fragment
// stage the lighting and those inputs. A shader that defines MATTE_SURFACE is lit once a corner where the
// quality level asks for it (MATTE_BY_CORNER): the vertex stage adds the diffuse light of the sun, the
// lamps and the sky, and passes it on as v_CornerLight (rgb: lamps and sky; a: the sun's share, to which
// the pixel adds the sun's shadow) for the front of the face; such a surface has no gloss.
#vertex
#include "Marvolk/Common.glsl"
#if defined(MATTE_SURFACE) && defined(MATTE_BY_CORNER)
#define LIT_BY_CORNER 1
#include "Marvolk/DiffuseLight.glsl"
out vec4 v_CornerLight;
#endif
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Uvs;  // xy: texture channel 0, zw: channel 1
out vec4 v_Color;
void main() {
    mat4 world = InstanceWorld();
    vec4 position = world * vec4(a_Position, 1.0);
    v_World = position.xyz;
    v_Normal = mat3(world) * a_Normal;
    v_Uvs = vec4(a_Uv0, a_Uv1.xy);
    v_Color = vec4(SrgbToLinear(a_Color.rgb), a_Color.a) * i_Data;
#ifdef LIT_BY_CORNER
    vec3 n = normalize(v_Normal);
    vec3 light = AmbientLight(n);
#if LIGHT_SLOTS > 0
    for (int i = 0; i < LIGHT_SLOTS; ++i) {
        vec3 dir;
        float falloff = LampFalloff(i, v_World, dir);
        light += u_LightColor[i].rgb * (LampLambert(n, dir) * falloff);
    }
#endif
    v_CornerLight = vec4(light, SunWrap(n));
#endif
    gl_Position = u_ViewProjection * position;
}

#fragment
#include "Marvolk/Common.glsl"
#include "Marvolk/Lighting.glsl"
#if defined(MATTE_SURFACE) && defined(MATTE_BY_CORNER)
#define LIT_BY_CORNER 1
in vec4 v_CornerLight;
#endif
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Uvs;
in vec4 v_Color;
out vec4 o_Color;
