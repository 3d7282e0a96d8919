/*
 * Shades solids, text, the sun's shadow map and the sky. The strings hold no #version or precision
 * line and define neither a KIND_ symbol nor NO_MAPS, so these have to be put in front before
 * compiling. The shadow pair lays down depth from the sun's view; the surface pair projects each
 * point by uLightViewProjection and compares it with that depth, so both must be given the same
 * light matrix. The sky pair needs no vertex data: gl_VertexID 0, 1, 2 gives (-1,-1), (3,-1),
 * (-1,3), a triangle that covers the screen.
 */
#pragma once
// The renderer's shaders, GLSL ES 3.00. One source serves every surface
// kind; a kind's #define picks its path, so that the programs share one
// vertex layout and one set of uniform names.

namespace Host::Shaders {

// Vertex layout: 0 position, 1 normal, 2 uv, 3 colour; per instance 4..7 the
// model matrix and 8 extra data (x: alpha, y: receives shadows).
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iData;

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uBaseMapST;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vMaskUv;
out vec4 vColor;
out vec4 vLight;
out float vReceive;

void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // The inverse transpose for rotation and scale: divide by each axis's
    // squared scale, so that flattened boxes keep their faces' normals.
    mat3 m = mat3(iModel);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(scale2, vec3(1e-8)));
    vUv = aUv * uBaseMapST.xy + uBaseMapST.zw;
    vMaskUv = aUv;  // a paint mask covers the mesh once, whatever the tiling
    vColor = vec4(aColor.rgb, aColor.a * iData.x);
    vLight = uLightViewProjection * world;
    vReceive = iData.y;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vMaskUv;
in vec4 vColor;
in vec4 vLight;
in float vReceive;

uniform vec4 uBaseColor;
uniform sampler2D uBaseMap;
// What painting laid on the surface: its colour, over the base by its alpha
// (dirt to wash off, fresh paint to spray on). Clear where nothing is laid.
uniform sampler2D uPaintMask;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;   // the way the light travels
uniform vec3 uSunColor;       // colour times intensity
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uShadow;         // x: on, y: strength, z: soft radius in texels
uniform vec2 uShadowTexel;
uniform vec4 uFog;            // x: mode (0 off), y: start, z: end, w: density
uniform vec3 uFogColor;
uniform vec4 uOutlineColor;
uniform float uOutlineWidth;

out vec4 fragColor;

float SunVisibility() {
    if (uShadow.x < 0.5 || vReceive < 0.5) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Four taps of the hardware's 2x2 comparison, a soft radius apart: a
    // soft edge at under half the cost of nine on a software rasteriser.
    float lit = 0.0;
    vec2 step = uShadowTexel * uShadow.z * 0.75;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            lit += texture(uShadowMap, vec3(p.xy + (vec2(float(x), float(y)) * 2.0 - 1.0) * step, p.z - 0.0015));
    return 1.0 - uShadow.y * (1.0 - lit / 4.0);
}

vec3 ApplyFog(vec3 color) {
    if (uFog.x < 0.5) return color;
    float d = length(vWorld - uCameraPosition);
    float f;
    if (uFog.x < 1.5) f = (uFog.z - d) / max(uFog.z - uFog.y, 1e-4);
    else if (uFog.x < 2.5) f = exp(-uFog.w * d);
    else f = exp(-(uFog.w * d) * (uFog.w * d));
    return mix(uFogColor, color, clamp(f, 0.0, 1.0));
}

void main() {
#if defined(KIND_TEXT)
    float distance = texture(uBaseMap, vUv).a;
    float w = max(fwidth(distance), 1e-4);
    float face = smoothstep(0.5 - w, 0.5 + w, distance);
    vec4 faceColor = uBaseColor * vColor;
    vec4 color = vec4(faceColor.rgb, faceColor.a * face);
    if (uOutlineWidth > 0.0) {
        float edge = 0.5 - uOutlineWidth;
        float outer = smoothstep(edge - w, edge + w, distance);
        color.rgb = mix(uOutlineColor.rgb, faceColor.rgb, face);
        color.a = outer * mix(uOutlineColor.a * vColor.a, faceColor.a, face);
    }
    if (color.a <= 0.003) discard;
    fragColor = color;
#else
#if defined(NO_MAPS)
    // No texture and no paint mask: white and clear, which would change nothing.
    vec4 base = uBaseColor * vColor;
#else
    vec4 base = uBaseColor * vColor * texture(uBaseMap, vUv);
    vec4 paint = texture(uPaintMask, vMaskUv);
    base.rgb = mix(base.rgb, paint.rgb, paint.a);
#endif
#if defined(KIND_LIT)
    vec3 n = normalize(vNormal);
    float up = n.y;
    vec3 ambient = up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
    float diffuse = max(dot(n, -uSunDirection), 0.0);
    vec3 rgb = base.rgb * (ambient + uSunColor * diffuse * SunVisibility());
    fragColor = vec4(ApplyFog(rgb), base.a);
#elif defined(KIND_UNLIT)
    fragColor = vec4(ApplyFog(base.rgb), base.a);
#else
    if (base.a <= 0.003) discard;
    fragColor = base;
#endif
#endif
}
)";

// Uses locations 0 and 4 as the surface shader does, so the same vertex arrays and instance data
// feed both. For the shadow map uViewProjection has to be the light's matrix; any other would put
// the stored depths out of step with vLight in the surface shader.
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// The colour carries nothing, as the shadow map is about depth. Nothing is discarded either, so a
// caster throws the shadow of its whole mesh, even where its texture is transparent.
inline constexpr const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// A full-screen triangle behind everything, shaded by the height of the view
// ray through each pixel.
inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel onto the far plane and takes the direction from the camera, so
// uCameraPosition must belong to the same view as the inverse matrix. The square root makes the
// colour change fastest near the horizon: a ray with height 0.25 is already halfway to uSkyTop.
// The vertex shader puts the sky at depth 1, where a strict less-than test against a buffer
// cleared to 1 would reject it.
inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float t = dir.y;
    vec3 c = t >= 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(t)) : mix(uSkyHorizon, uSkyBottom, sqrt(-t));
    fragColor = vec4(c, 1.0);
}
)";

}  // namespace Host::Shaders
