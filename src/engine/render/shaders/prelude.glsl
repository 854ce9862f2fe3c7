// Comes before every shader. A shader is compiled twice: once with VERTEX defined, once with FRAGMENT.
precision highp float;

uniform vec3 uCameraPosition;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aLightmapUv;
layout(location = 4) in vec4 aColor;
uniform mat4 uObjectToWorld;
uniform mat4 uWorldToClip;
uniform vec2 uViewportSize;

vec3 WorldPosition() { return (uObjectToWorld * vec4(aPosition, 1.0)).xyz; }
vec4 ClipPosition() { return uWorldToClip * vec4(WorldPosition(), 1.0); }

// The cofactor matrix keeps normals upright under uneven scales; a mirroring matrix would turn them inwards.
vec3 WorldNormal() {
    mat3 m = mat3(uObjectToWorld);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * aNormal) * sign(dot(m[0], cofactors[0]));
}
#endif

#ifdef FRAGMENT
#define VARYING in
out vec4 fragmentColor;

// Textures, colour properties and targets all hold sRGB values; light is computed on linear ones.
vec3 ToLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
vec3 ToSrgb(vec3 c) {
    vec3 root2 = sqrt(c), root4 = sqrt(root2), root8 = sqrt(root4);
    return max(0.585122381 * root2 + 0.783140355 * root4 - 0.368262736 * root8, 0.0);
}

// Writes an sRGB colour with straight alpha in the form that the material's blend factors expect.
void Output(vec4 color) {
#if !defined(BLENDED)
    color.a = 1.0;
#elif defined(PREMULTIPLIED)
    color.rgb *= color.a;
#endif
    fragmentColor = color;
}
#endif
