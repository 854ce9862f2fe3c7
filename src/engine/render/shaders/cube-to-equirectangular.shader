/* { "name": "Hidden/Cubemap To Equirectangular", "properties": { "_ZWrite": 0, "_SeeThrough": 1, "_Cull": 0 } } */
// Unwraps the cube "_WorldCube" into longitude and latitude over the view: +X at its centre and up along its top edge,
// both turned by "_Rotation". Drawn on a unit quad.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = vec4(2.0 * aPosition.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform samplerCube _WorldCube;
uniform mat4 _Rotation;

void main() {
    const float pi = 3.14159265;
    float longitude = (vUv.x - 0.5) * 2.0 * pi, latitude = (vUv.y - 0.5) * pi;
    vec3 direction = vec3(cos(longitude) * cos(latitude), sin(latitude), -sin(longitude) * cos(latitude));
    vec3 world = (_Rotation * vec4(direction, 0.0)).xyz;
    // The cube's faces hold the world upside down.
    Output(texture(_WorldCube, vec3(world.x, -world.y, world.z)));
}
#endif
