// A texture seen along the three axes and blended by the normal: paint for surfaces without texture
// coordinates, `scale` repeats a metre.
vec3 Triplanar(sampler2D map, vec3 p, vec3 n, float scale) {
    vec3 w = pow(abs(n), vec3(4.0));
    w /= dot(w, vec3(1.0));
    return texture(map, p.yz * scale).rgb * w.x + texture(map, p.xz * scale).rgb * w.y + texture(map, p.xy * scale).rgb * w.z;
}
