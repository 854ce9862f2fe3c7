/* { "name": "Sky", "properties": { "_ZWrite": 0, "_Cull": 0 } } */
// Drawn on a unit quad, which it stretches over the view behind everything else.
VARYING vec4 vNear;
VARYING vec4 vFar;

#ifdef VERTEX
uniform mat4 uClipToView; // To world axes about the camera.

void main() {
    vec2 corner = 2.0 * aPosition.xy;
    vNear = uClipToView * vec4(corner, -1.0, 1.0);
    vFar = uClipToView * vec4(corner, 0.9, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
#include "atmosphere.glsl"

void main() {
    vec3 direction = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
    float offSun = 1.0 - dot(direction, uSunDirection);
    float glow = 0.1 / (1.0 + 30.0 * offSun) + 0.5 / (1.0 + 2500.0 * offSun) + 1.0 - smoothstep(0.0001, 0.00016, offSun);
    vec3 color = CloudySky(direction) + uSunColor * glow * smoothstep(0.0, 0.08, direction.y);
    float dither = (Hash(gl_FragCoord.xy) - 0.5) / 255.0;
    Output(vec4(ToSrgb(min(color, 1.0)) + dither, 1.0));
}
#endif
