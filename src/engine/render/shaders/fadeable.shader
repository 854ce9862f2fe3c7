/* { "name": "Fadeable (urp)",
     "properties": { "_Color": "#FFFFFFFF", "_MainTex": null, "_Tiling": [1, 1, 0, 0], "_Cutoff": 0.5,
                     "_Metallic": 0, "_Glossiness": 0.2, "_EmissionColor": "#000000FF", "_EmissionMap": null,
                     "_CrossSection": [0, 0, 0, 0] } } */
// The standard surface, under a name that opts its materials in to being faded when a visitor comes near.
#include "standard.shader"
