// The composite: the 3D view scaled up to the window, graded, vignetted and dithered, with its glow added
// when GLOW is defined.
#property vector _Grade 0.28 1 1 0
#property color _Tint 1 1 1 1
#property float _Dither 1
#include "Marvolk/FullScreenPass.glsl"

#fragment
#ifdef GLOW
uniform sampler2D _BloomTex;
#endif
void main() {
    vec3 c = texture(u_Source, v_Uv).rgb;
#ifdef GLOW
    c += texture(_BloomTex, v_Uv).rgb * _Grade.w;
#endif
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, _Grade.y);
    c = (c - 0.5) * _Grade.z + 0.5;
    c *= _Tint.rgb;
    vec2 centred = v_Uv * 2.0 - 1.0;
    c *= 1.0 - _Grade.x * smoothstep(0.45, 1.5, dot(centred, centred));
    // Interleaved gradient noise: as even as a hash of sines, for a fraction of the work.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    c += (noise - 0.5) * (_Dither / 255.0);
    o_Color = vec4(clamp(c, 0.0, 1.0), 1.0);
}
