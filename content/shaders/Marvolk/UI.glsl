// Canvases: quads in screen pixels (or a world canvas's units, through its camera), coloured per vertex
// and textured from the interface atlas.
#blend alpha
#zwrite off
#ztest off
#cull off
#shadows off

#vertex
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv0;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Screen;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv0;
    v_Color = a_Color;
    gl_Position = u_Screen * vec4(a_Position, 1.0);
}

#fragment
uniform sampler2D u_Atlas;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    o_Color = texture(u_Atlas, v_Uv) * v_Color;
}
