/* { "name": "Panorama/Sphere", "mainColor": "_Color", "mainTexture": "_MainTex", "queue": 3000,
     "properties": { "_Color": "#FFFFFFFF", "_MainTex": null, "_MaskTint": null, "_MaskScreenUV": null,
                     "_Screen01": null, "_RectTexture": null,
                     "_ColorTint01": "#FFFFFFFF", "_ColorTint02": "#FFFFFFFF", "_ColorTint03": "#FFFFFFFF",
                     "_ColorTint04": "#FFFFFFFF", "_ColorBackground": [0, 0, 0, 0], "_ColorTexture": [0, 0, 0, 0],
                     "_Centers": [], "_Sizes": [], "_Rights": [], "_Ups": [], "_Forwards": [], "_Edge": 0 } } */
// A panorama seen from inside a sphere. The picture is equirectangular: the forward direction at its centre, up
// along its top edge, turning right going right. The three channels of a tint mask tint the picture in three
// colours, by their alpha; up to eight rectangles, each a plane at a centre, show a logo over a background colour.
VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = aPosition;
    gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
#define RECTANGLES 8
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTint;
uniform sampler2D _MaskScreenUV;
uniform sampler2D _Screen01;
uniform sampler2D _RectTexture;
uniform vec4 _ColorTint01;
uniform vec4 _ColorTint02;
uniform vec4 _ColorTint03;
uniform vec4 _ColorTint04;
uniform vec4 _ColorBackground;
uniform vec4 _ColorTexture;
uniform vec4 _Centers[RECTANGLES];
uniform vec4 _Sizes[RECTANGLES];
uniform vec4 _Rights[RECTANGLES];
uniform vec4 _Ups[RECTANGLES];
uniform vec4 _Forwards[RECTANGLES];
uniform float _Edge;

const float PI = 3.14159265;

vec3 Tint(vec3 color, vec4 tint, float amount) {
    return mix(color, color * tint.rgb, amount * tint.a);
}

// The logo rectangles over a colour, for a ray from the centre.
vec3 Rectangles(vec3 color, vec3 ray) {
    for (int i = 0; i < RECTANGLES; ++i) {
        vec2 size = _Sizes[i].xy;
        vec3 normal = _Forwards[i].xyz;
        float facing = dot(ray, normal);
        if (size.x <= 0.0 || size.y <= 0.0 || facing <= 1e-4) continue;
        float distance = dot(_Centers[i].xyz, normal) / facing;
        if (distance <= 0.0) continue;
        vec3 offset = ray * distance - _Centers[i].xyz;
        vec2 uv = vec2(dot(offset, _Rights[i].xyz) / size.x, dot(offset, _Ups[i].xyz) / size.y) + 0.5;
        if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) continue;
        // `_Edge` softens the rectangle's border, as a fraction of its size.
        vec2 inside = min(uv, 1.0 - uv);
        float cover = _Edge > 0.0 ? clamp(min(inside.x, inside.y) / _Edge, 0.0, 1.0) : 1.0;
        color = mix(color, _ColorBackground.rgb, _ColorBackground.a * cover);
        vec4 logo = texture(_RectTexture, uv) * _ColorTexture;
        color = mix(color, logo.rgb, logo.a * cover);
    }
    return color;
}

void main() {
    vec3 ray = normalize(vDirection);
    vec2 uv = vec2(0.5 + atan(ray.x, ray.z) / (2.0 * PI), 0.5 + asin(clamp(ray.y, -1.0, 1.0)) / PI);
    vec4 color = texture(_MainTex, uv);
#ifdef HAS_MaskTint
    vec4 mask = texture(_MaskTint, uv);
    color.rgb = Tint(color.rgb, _ColorTint01, mask.r);
    color.rgb = Tint(color.rgb, _ColorTint02, mask.g);
    color.rgb = Tint(color.rgb, _ColorTint03, mask.b);
#endif
    color.rgb *= _ColorTint04.rgb;
#if defined(HAS_Screen01) && defined(HAS_MaskScreenUV)
    color.rgb = mix(color.rgb, texture(_Screen01, uv).rgb, texture(_MaskScreenUV, uv).r);
#endif
    color.rgb = Rectangles(color.rgb, ray);
    Output(vec4(color.rgb, _Color.a));
}
#endif
