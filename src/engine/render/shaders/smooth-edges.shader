/* { "name": "Smooth Edges", "properties": { "_MainTex": null, "_ZWrite": 0, "_SeeThrough": 1, "_Cull": 0 } } */
// Copies a picture over the view, blurring each pixel along the edge that runs through it. Drawn on a unit quad.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = vec4(2.0 * aPosition.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

float Brightness(vec2 uv) { return dot(texture(_MainTex, uv).rgb, vec3(0.3, 0.59, 0.11)); }

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0)), corner = 0.5 * texel;
    float rising = Brightness(vUv + corner) - Brightness(vUv - corner);
    float falling = Brightness(vUv + corner * vec2(1, -1)) - Brightness(vUv + corner * vec2(-1, 1));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -4.0, 4.0) * 0.3 * texel;
    Output(0.5 * (texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach)));
}
#endif
