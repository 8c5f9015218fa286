// The head of lit surfaces: the vertex stage that places a mesh and passes on its world position, normal,
// both texture channels and vertex colour (linear, times the instance's colour), and in the fragment
// stage the lighting and those inputs.
#vertex
#include "Marvolk/Common.glsl"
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
    gl_Position = u_ViewProjection * position;
}

#fragment
#include "Marvolk/Common.glsl"
#include "Marvolk/Lighting.glsl"
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Uvs;
in vec4 v_Color;
out vec4 o_Color;
