// The sky and the haze. All colours are linear.
uniform vec3 uSunDirection; // Towards the sun.
uniform vec3 uSunColor;
uniform vec3 uZenithColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
uniform float uClouds;
uniform vec2 uFog; // The distance at which it starts, and the inverse of its depth; 0 for none.

vec3 SkyGradient(vec3 direction) {
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low;
    vec3 sky = mix(uZenithColor, uHorizonColor, low * low * (0.4 + 0.6 * low));
    return mix(sky, uGroundColor, smoothstep(0.02, 0.35, -direction.y));
}

float Hash(vec2 cell) {
    vec3 p = fract(cell.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

float Noise(vec2 point) {
    vec2 cell = floor(point), t = fract(point);
    t = t * t * (3.0 - 2.0 * t);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

vec3 CloudySky(vec3 direction) {
    const mat2 octave = mat2(1.7, 1.3, -1.3, 1.7);
    vec2 point = direction.xz / (abs(direction.y) + 0.18) * vec2(1.1, 1.7) + 7.0;
    float density = 0.0;
    for (float weight = 0.53; weight > 0.05; weight *= 0.5) {
        density += weight * Noise(point);
        point = octave * point;
    }
    float edge = 0.8 - 0.6 * uClouds;
    float cover = smoothstep(edge, edge + 0.32, density) * smoothstep(0.01, 0.2, direction.y) * min(8.0 * uClouds, 0.9);
    vec3 cloud = min(mix(uHorizonColor, uHorizonColor.ggg, 0.6) * (1.0 + 0.15 * uSunColor), 1.0);
    return mix(SkyGradient(direction), cloud, cover);
}

vec3 Fogged(vec3 color, float distance) {
    return mix(color, uHorizonColor, smoothstep(0.0, 1.0, (distance - uFog.x) * uFog.y));
}
