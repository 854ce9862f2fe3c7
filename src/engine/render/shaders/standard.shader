/* { "name": "Standard",
     "properties": { "_Color": "#FFFFFFFF", "_MainTex": null, "_Tiling": [1, 1, 0, 0], "_Cutoff": 0.5, "_Mode": 0,
                     "_Metallic": 0, "_Glossiness": 0.2, "_EmissionColor": "#000000FF", "_EmissionMap": null,
                     "_DetailAlbedoMap": null, "_CrossSection": [0, 0, 0, 0] } } */
#define BASE_COLOR _Color
#define SMOOTHNESS _Glossiness
#ifdef HAS_MainTex
#define BASE_MAP _MainTex
#endif
#include "lighting.glsl"
