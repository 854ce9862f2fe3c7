/* { "name": "Universal Render Pipeline/Unlit", "mainColor": "_BaseColor", "mainTexture": "_BaseColorMap",
     "properties": { "_BaseColor": "#FFFFFFFF", "_BaseColorMap": null, "_Tiling": [1, 1, 0, 0], "_Cutoff": 0.5 } } */
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _Tiling;

void main() {
    vUv = aUv * _Tiling.xy + _Tiling.zw;
    vColor = aColor;
    gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
uniform vec4 _BaseColor;
uniform sampler2D _BaseColorMap;
uniform float _Cutoff;

void main() {
    vec4 color = _BaseColor;
#ifdef HAS_BaseColorMap
    color *= texture(_BaseColorMap, vUv);
#endif
#ifdef VERTEX_COLORS
    color *= vec4(ToSrgb(vColor.rgb), vColor.a);
#endif
#ifdef _ALPHATEST_ON
    if (color.a < _Cutoff) discard;
#endif
    Output(color);
}
#endif
