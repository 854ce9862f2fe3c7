/* { "name": "Outline/PostPass", "queue": 3901, "stencil": "avoid", "copies": 12,
     "properties": { "_Color": "#FFFFFFFF", "_Width": 3.5, "_SrcBlend": 5, "_DstBlend": 10, "_DstBlendAlpha": 10,
                     "_ZWrite": 0 } } */
// Draws copies of a mesh, shifted around a small circle of the screen, wherever the pre-pass left no mark. Unlike a
// hull pushed out along its normals, this stays whole at sharp edges. `_Width` is in thousandths of the view's height.
#ifdef VERTEX
uniform float _Width;

void main() {
    // Coming a little nearer keeps the outline above the floor that the mesh stands on.
    vec4 nearer = uWorldToClip * vec4(mix(WorldPosition(), uCameraPosition, 0.006 * _Width), 1.0);
    gl_Position = ClipPosition();
    gl_Position.z = nearer.z / nearer.w * gl_Position.w;
    float angle = radians(30.0) * float(gl_InstanceID);
    vec2 shift = vec2(cos(angle) * uViewportSize.y / uViewportSize.x, sin(angle)) * 0.002 * _Width;
    gl_Position.xy += shift * gl_Position.w;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;

void main() { Output(_Color); }
#endif
