/* { "name": "Copy", "properties": { "_MainTex": null, "_ZWrite": 0, "_SeeThrough": 1, "_Cull": 0 } } */
// Stretches a picture over the view as it is. Drawn on a unit quad.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = vec4(2.0 * aPosition.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() { Output(texture(_MainTex, vUv)); }
#endif
