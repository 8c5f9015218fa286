// The 3D view scaled up to the window, with its glow added, graded, vignetted and dithered.
#property vector _Grade 0.28 1 1 0
#property color _Tint 1 1 1 1
#property float _Dither 1
#ztest off
#zwrite off
#cull off

#vertex
#include "Marvolk/FullScreenVertex.glsl"

#fragment
uniform sampler2D _MainTex;
uniform sampler2D _BloomTex;
in vec2 v_Uv;
out vec4 o_Color;
void main() {
    vec3 c = texture(_MainTex, v_Uv).rgb;
    c += texture(_BloomTex, v_Uv).rgb * _Grade.w;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, _Grade.y);
    c = (c - 0.5) * _Grade.z + 0.5;
    c *= _Tint.rgb;
    vec2 centred = v_Uv * 2.0 - 1.0;
    c *= 1.0 - _Grade.x * smoothstep(0.45, 1.5, dot(centred, centred));
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    c += (noise - 0.5) * (_Dither / 255.0);
    o_Color = vec4(clamp(c, 0.0, 1.0), 1.0);
}
