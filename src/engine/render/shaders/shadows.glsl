// The sun's shadows: nested square maps that share one orientation, the finest first.
#ifdef SHADOWS
uniform highp sampler2DArrayShadow uShadowMaps;
uniform mat4 uWorldToSun;  // x and y in metres, z from 0 to 1.
uniform vec3 uCascades[3]; // Centre, and the inverse of the side.
uniform vec3 uShadow;      // One texel as a fraction of a map; the inverse of the shadow distance; strength, or 0.

float OffCentre(vec2 point, vec3 cascade) {
    vec2 offset = abs(point - cascade.xy) * cascade.z;
    return max(offset.x, offset.y);
}

float SunVisibility(vec3 position, vec3 normal, float distance) {
    // A strength of 0 also stands for no maps: views that have none draw with the same program.
    if (uShadow.z <= 0.0) return 1.0;
    const float edge = 0.49;
    vec2 point = (uWorldToSun * vec4(position, 1.0)).xy;
    float layer = OffCentre(point, uCascades[0]) < edge ? 0.0 : OffCentre(point, uCascades[1]) < edge ? 1.0 : 2.0;
    vec3 cascade = layer == 0.0 ? uCascades[0] : layer == 1.0 ? uCascades[1] : uCascades[2];

    // Stepping off the surface by the filter's reach keeps it from shadowing itself.
    vec3 lifted = (uWorldToSun * vec4(position + normal * (1.8 * uShadow.x / cascade.z), 1.0)).xyz;
    vec4 at = vec4((lifted.xy - cascade.xy) * cascade.z + 0.5, layer, min(lifted.z, 1.0));
#ifdef SOFT_SHADOWS
    vec4 one = vec4(0.85, 0.4, 0, 0) * uShadow.x, other = vec4(-0.4, 0.85, 0, 0) * uShadow.x;
    float lit = 0.25 * (texture(uShadowMaps, at + one) + texture(uShadowMaps, at - one) +
                        texture(uShadowMaps, at + other) + texture(uShadowMaps, at - other));
#else
    float lit = texture(uShadowMaps, at);
#endif
    float fade = max(smoothstep(0.85, 1.0, distance * uShadow.y), step(edge, OffCentre(point, cascade)));
    return mix(1.0, lit, uShadow.z * (1.0 - fade));
}
#else
float SunVisibility(vec3 position, vec3 normal, float distance) { return 1.0; }
#endif
