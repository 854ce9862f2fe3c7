/* { "name": "Shadow Caster",
     "properties": { "_MainTex": null, "_Tiling": [1, 1, 0, 0], "_Cutoff": 0.5, "_Cull": 0 } } */
// Writes depth alone. The texture is set only for materials that are cut out by their alpha.
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Tiling;

void main() {
    vUv = aUv * _Tiling.xy + _Tiling.zw;
    gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Cutoff;

void main() {
#ifdef HAS_MainTex
    if (texture(_MainTex, vUv).a < _Cutoff) discard;
#endif
}
#endif
