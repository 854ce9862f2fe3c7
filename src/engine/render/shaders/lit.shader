/* { "name": "Universal Render Pipeline/Lit", "mainColor": "_BaseColor", "mainTexture": "_BaseColorMap",
     "properties": { "_BaseColor": "#FFFFFFFF", "_BaseColorMap": null, "_Tiling": [1, 1, 0, 0], "_Cutoff": 0.5,
                     "_Metallic": 0, "_Smoothness": 0.2, "_MetallicRoughnessMap": null,
                     "_EmissionColor": "#000000FF", "_EmissionMap": null, "_DetailAlbedoMap": null,
                     "_CrossSection": [0, 0, 0, 0] } } */
#define BASE_COLOR _BaseColor
#define SMOOTHNESS _Smoothness
#ifdef HAS_BaseColorMap
#define BASE_MAP _BaseColorMap
#endif
#include "lighting.glsl"
