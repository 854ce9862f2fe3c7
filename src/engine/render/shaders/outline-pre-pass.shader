/* { "name": "Outline/PrePass", "queue": 3900, "stencil": "mark",
     "properties": { "_SrcBlend": 0, "_DstBlend": 1, "_SrcBlendAlpha": 0, "_DstBlendAlpha": 1,
                     "_ZWrite": 0, "_SeeThrough": 1, "_Cull": 0 } } */
// Marks a mesh's silhouette, which the post-pass then draws around.
#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#endif

#ifdef FRAGMENT
void main() { Output(vec4(0.0)); }
#endif
