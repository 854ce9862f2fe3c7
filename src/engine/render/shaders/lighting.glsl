// The lit surface. A shader that includes it names its properties by defining BASE_COLOR and SMOOTHNESS,
// and BASE_MAP when that texture is set. With the keyword _DETAIL_MULX2, `_DetailAlbedoMap` multiplies the colour by
// twice its own.
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec2 vUv;
#ifdef VERTEX_COLORS
VARYING vec4 vColor;
#endif
#ifdef LIGHTMAP
VARYING vec2 vLightmapUv;
#endif

#ifdef VERTEX
uniform vec4 _Tiling;
uniform vec4 uLightmapTiling;

void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vUv = aUv * _Tiling.xy + _Tiling.zw;
#ifdef VERTEX_COLORS
    vColor = aColor;
#endif
#ifdef LIGHTMAP
    vLightmapUv = aLightmapUv * uLightmapTiling.xy + uLightmapTiling.zw;
#endif
    gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
#include "atmosphere.glsl"
#include "shadows.glsl"

uniform vec4 BASE_COLOR;
uniform vec4 _EmissionColor;
uniform float SMOOTHNESS;
uniform float _Metallic;
uniform float _Cutoff;
uniform sampler2D _MetallicRoughnessMap;
#ifdef BASE_MAP
uniform sampler2D BASE_MAP;
#endif
uniform sampler2D _EmissionMap;
#if defined(_DETAIL_MULX2) && defined(HAS_DetailAlbedoMap)
#define DETAIL_MAP
uniform sampler2D _DetailAlbedoMap;
#endif
uniform sampler2D uLightmap;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uExposure;
#ifdef _CROSS_SECTION
// A section plane (normal, and the normal's dot product with a point of it): what lies beyond it is cut away.
uniform vec4 _CrossSection;
#endif

#ifdef REFLECTION_PROBE
// A picture of the surroundings, looked up at (x, -y, z); its mips blur it for rough surfaces.
uniform samplerCube uReflectionCube;
uniform vec3 uProbePosition;
uniform vec3 uProbeBoxMin;
uniform vec3 uProbeBoxMax;
// Intensity, 1 for box projection, and the number of mip levels less one; that is -1 where there is no probe to
// reflect, as in the views that make the probes' pictures, which draw with the same program.
uniform vec3 uProbe;

vec3 ProbeReflection(vec3 direction, float roughness) {
    if (uProbe.y > 0.5) {
        // Where the ray leaves the box, seen from the probe: walls nearby then reflect in their right place.
        vec3 toFar = (mix(uProbeBoxMin, uProbeBoxMax, step(0.0, direction)) - vPosition) / direction;
        direction = vPosition + direction * min(min(toFar.x, toFar.y), toFar.z) - uProbePosition;
    }
    vec3 texel = textureLod(uReflectionCube, direction * vec3(1.0, -1.0, 1.0), roughness * uProbe.z).rgb;
    return ToLinear(texel) * uProbe.x;
}
#endif

// What a glazed surface mirrors.
vec3 Mirrored(vec3 direction, float roughness) {
#ifdef REFLECTION_PROBE
    if (uProbe.z >= 0.0) return ProbeReflection(direction, roughness);
#endif
    return CloudySky(direction);
}

// What an opaque surface shows of its surroundings, the more the glossier.
vec3 Surroundings(vec3 ambient, vec3 direction, float roughness, float gloss) {
#ifdef REFLECTION_PROBE
    if (uProbe.z >= 0.0) return mix(ambient, ProbeReflection(direction, roughness), gloss);
#endif
    // Where little light arrives, little of the sky is in sight either.
    float openness = min(ambient.g / max(uAmbientSky.g * 0.6, 0.001), 1.0);
    return mix(ambient, SkyGradient(direction), gloss * openness);
}

struct Surface {
    vec4 base;
    vec3 emission;
    float metallic;
    float roughness;
};

Surface ReadSurface() {
    Surface surface = Surface(vec4(ToLinear(BASE_COLOR.rgb), BASE_COLOR.a), ToLinear(_EmissionColor.rgb), _Metallic,
                              1.0 - SMOOTHNESS);
#ifdef BASE_MAP
    vec4 texel = texture(BASE_MAP, vUv);
    surface.base *= vec4(ToLinear(texel.rgb), texel.a);
#endif
#ifdef DETAIL_MAP
    // Twice the detail as it is stored, so that its middle grey leaves the colour as it is: 2 ^ 2.2 once linear.
    surface.base.rgb *= ToLinear(texture(_DetailAlbedoMap, vUv).rgb) * 4.595;
#endif
#ifdef VERTEX_COLORS
    surface.base *= vColor;
#endif
#ifdef HAS_EmissionMap
    surface.emission *= ToLinear(texture(_EmissionMap, vUv).rgb);
#endif
#ifdef HAS_MetallicRoughnessMap
    vec4 factors = texture(_MetallicRoughnessMap, vUv);
    surface.roughness *= factors.g;
    surface.metallic *= factors.b;
#endif
    return surface;
}

vec3 AmbientLight(vec3 normal) {
#ifdef LIGHTMAP
    return 2.0 * ToLinear(texture(uLightmap, vLightmapUv).rgb);
#else
    // The sky is brighter around the sun, which tells shaded walls apart.
    return mix(uAmbientGround, uAmbientSky, 0.5 + 0.5 * normal.y) * (1.0 + 0.15 * dot(normal.xz, uSunDirection.xz));
#endif
}

// GGX, with the visibility and Fresnel terms folded into one approximation.
float SunHighlight(vec3 normal, vec3 toEye, float roughness) {
    vec3 halfway = normalize(uSunDirection + toEye);
    float alpha = max(roughness * roughness, 0.006);
    float facing = max(dot(normal, halfway), 0.0);
    float spread = facing * facing * (alpha * alpha - 1.0) + 1.00001;
    float incidence = dot(uSunDirection, halfway);
    return alpha * alpha / (spread * spread * max(incidence * incidence, 0.1) * (4.0 * alpha + 2.0));
}

// Leaves all but the brightest colours as they are, and rolls those off towards white.
vec3 ToneMapped(vec3 color) {
    const float knee = 0.7, room = 1.0 - knee;
    float peak = max(max(color.r, color.g), max(color.b, knee));
    float mapped = 1.0 - room * room / (peak + room - knee);
    return mix(vec3(mapped), color * (mapped / peak), 1.0 / (0.15 * (peak - mapped) + 1.0));
}

void main() {
#ifdef _CROSS_SECTION
    if (dot(vPosition, _CrossSection.xyz) > _CrossSection.w) discard;
#endif
    Surface surface = ReadSurface();
#ifdef _ALPHATEST_ON
    if (surface.base.a < _Cutoff) discard;
#endif
    float distance = length(uCameraPosition - vPosition);
    vec3 toEye = (uCameraPosition - vPosition) / distance;
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 sun = uSunColor * max(dot(normal, uSunDirection), 0.0) * SunVisibility(vPosition, normal, distance);
    vec3 ambient = AmbientLight(normal);
    vec3 diffuse = surface.base.rgb * (1.0 - surface.metallic) * (ambient + sun) + surface.emission;

    float gloss = (1.0 - surface.roughness) * (1.0 - surface.roughness);
    float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    grazing *= grazing;
    vec3 tint = mix(vec3(0.04 * min(4.0 * gloss + 0.25, 1.0)), surface.base.rgb, surface.metallic);
    vec3 highlight = tint * sun * SunHighlight(normal, toEye, surface.roughness);
    float alpha = 1.0;
#ifdef BLENDED
    // Glazing mirrors the sky over what it lets through, and vanishes with it as its alpha reaches 0.
    float presence = min(8.0 * surface.base.a, 1.0);
    float mirror = gloss * gloss * presence * mix(0.22, 0.95, grazing * grazing);
    alpha = mix(surface.base.a, 1.0, mirror);
    vec3 seen = Mirrored(reflect(-toEye, normal), surface.roughness);
    vec3 reflection = seen * mirror + highlight * presence * gloss;
    vec3 color = (diffuse * surface.base.a * (1.0 - mirror) + reflection) / max(alpha, 0.001);
#else
    vec3 surroundings = Surroundings(ambient, reflect(-toEye, normal), surface.roughness, gloss);
    vec3 color = diffuse + highlight + surroundings * mix(tint, vec3(1.0), gloss * grazing * grazing * 0.7);
#endif
    Output(vec4(ToSrgb(Fogged(ToneMapped(color * uExposure), distance)), alpha));
}
#endif
