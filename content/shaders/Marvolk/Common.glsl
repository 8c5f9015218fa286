// Shared by every shader: the view's uniform block (FrameUniforms on the program's side, field for
// field), the vertex streams, and colour helpers.
layout(std140) uniform FrameBlock {
    mat4 u_ViewProjection;
    mat4 u_InverseViewProjection;
    mat4 u_ShadowMatrix;
    vec4 u_CameraPosition;   // w: seconds
    vec4 u_SunDirection;     // towards the sun; w: shadow strength
    vec4 u_SunColor;
    vec4 u_AmbientSky;
    vec4 u_AmbientEquator;
    vec4 u_AmbientGround;
    vec4 u_FogColor;         // w: density per metre
    vec4 u_FogParams;        // x: height falloff, y: fog height, z: start distance
    vec4 u_ShadowParams;     // x: on, y: texel, z: normal offset, w: soft
    vec4 u_SkyZenith;
    vec4 u_SkyHorizon;
    vec4 u_SkyGround;
    vec4 u_SunGlow;          // w: cosine of the glow radius
    vec4 u_Exposure;         // x: exposure
};

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv0;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Tangent;
layout(location = 5) in vec4 a_Uv1;
layout(location = 6) in vec4 i_World0;
layout(location = 7) in vec4 i_World1;
layout(location = 8) in vec4 i_World2;
layout(location = 9) in vec4 i_World3;
layout(location = 10) in vec4 i_Data;

mat4 InstanceWorld() { return mat4(i_World0, i_World1, i_World2, i_World3); }

// One triangle over the whole viewport, for gl_VertexID 0, 1 and 2.
vec2 FullScreenCorner() { return vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0; }
#endif

vec3 SrgbToLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
