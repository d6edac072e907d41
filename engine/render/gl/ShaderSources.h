#pragma once

namespace engine::render::shaders {

// Lit surfaces. One instance per draw: its model matrix, colour and emission come per instance, and the
// batch's texture (one white texel for a plain surface) tints the colour. Light is
// summed in linear space, fogged by distance and encoded to sRGB at the end, so the default framebuffer
// needs no sRGB format (the offscreen and Xvfb drivers do not always offer one).
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec3 iEmission;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vSurface;
out vec3 vSurfaceNormal;
flat out vec4 vColor;
flat out vec3 vEmission;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 linear = mat3(model);
    // The inverse transpose of rotation x scale, without a matrix inverse per vertex.
    vec3 inverseScaleSquared = 1.0 / vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vNormal = linear * (aNormal * inverseScaleSquared);
    vWorld = world.xyz;
    // The surface's own point in metres (the mesh's units stretched by the object's scale), so a texture
    // keeps its size on a long wall and stays put on a door that swings.
    vSurface = aPosition * sqrt(1.0 / inverseScaleSquared);
    vSurfaceNormal = aNormal;
    vColor = iColor;
    vEmission = iEmission;
    gl_Position = uViewProjection * world;
}
)";

// Compiled once for each number of point and spot lights in use, after "#version" and the defines of
// POINT_COUNT and SPOT_COUNT: a software rasteriser runs a loop with a uniform bound at full cost even when
// it has nothing to do, while a loop of a fixed length unrolls, and vanishes at zero.
inline constexpr const char* kLitFragmentBody = R"(
const int MAX_POINTS = 8;
const int MAX_SPOTS = 4;
in vec3 vWorld;
in vec3 vNormal;
in vec3 vSurface;
in vec3 vSurfaceNormal;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform sampler2D uSurface;
uniform float uSurfacePerMetre;
uniform vec4 uPointPositionRange[MAX_POINTS];
uniform vec3 uPointColor[MAX_POINTS];
uniform vec4 uSpotPositionRange[MAX_SPOTS];
uniform vec4 uSpotDirectionOuter[MAX_SPOTS];
uniform vec4 uSpotColorInner[MAX_SPOTS];
out vec4 fragColor;

// Inverse-square falloff, windowed to reach zero at the light's range.
float attenuation(float distance, float range) {
    float ratio = distance / range;
    float window = clamp(1.0 - ratio * ratio * ratio * ratio, 0.0, 1.0);
    return window * window / (1.0 + distance * distance);
}

void main() {
    // Past the fog's end a pixel is the fog colour whatever lights it: most of a large house, far off.
    float fog = clamp((length(vWorld - uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    if (fog >= 1.0) {
        fragColor = vec4(pow(clamp(uFogColor, 0.0, 1.0), vec3(1.0 / 2.2)), vColor.a);
        return;
    }
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < POINT_COUNT; ++i) {
        vec3 toLight = uPointPositionRange[i].xyz - vWorld;
        float distance = length(toLight);
        if (distance >= uPointPositionRange[i].w) continue;
        float facing = max(dot(normal, toLight / distance), 0.0);
        light += uPointColor[i] * facing * attenuation(distance, uPointPositionRange[i].w);
    }
    for (int i = 0; i < SPOT_COUNT; ++i) {
        vec3 toLight = uSpotPositionRange[i].xyz - vWorld;
        float distance = length(toLight);
        if (distance >= uSpotPositionRange[i].w) continue;
        vec3 direction = toLight / distance;
        float cone = smoothstep(uSpotDirectionOuter[i].w, uSpotColorInner[i].w, dot(-direction, uSpotDirectionOuter[i].xyz));
        float facing = max(dot(normal, direction), 0.0);
        light += uSpotColorInner[i].rgb * facing * cone * attenuation(distance, uSpotPositionRange[i].w);
    }
    // One read, projected along the axis the face looks down most: flat faces get an undistorted picture
    // without the three reads of a full triplanar blend.
    vec3 facing = abs(vSurfaceNormal);
    vec2 uv = facing.x > facing.y && facing.x > facing.z ? vSurface.zy : (facing.y > facing.z ? vSurface.xz : vSurface.xy);
    vec3 albedo = vColor.rgb * texture(uSurface, uv * uSurfacePerMetre).rgb;
    vec3 color = mix(albedo * light + vEmission, uFogColor, fog);
    fragColor = vec4(pow(clamp(color, 0.0, 1.0), vec3(1.0 / 2.2)), vColor.a);
}
)";

// Surfaces wholly past the fog's end, which show the fog colour alone: the lit shader's position and its
// colour for a pixel at full fog, with no light, texture or surface point to carry.
inline constexpr const char* kFoggedVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kFoggedFragment = R"(#version 330 core
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(pow(clamp(uFogColor, 0.0, 1.0), vec3(1.0 / 2.2)), 1.0);
}
)";

// Particles: camera-facing round dots, four corners from gl_VertexID, one instance per particle.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColor;
out float vDistance;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
    vec4 eye = uView * vec4(iPositionSize.xyz, 1.0);
    eye.xy += corner * iPositionSize.w * 0.5;
    vCorner = corner;
    vColor = iColor;
    vDistance = length(eye.xyz);
    gl_Position = uProjection * eye;
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vDistance;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.6, 1.0, length(vCorner));
    if (edge <= 0.0) discard;
    float fog = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    vec3 color = mix(vColor.rgb, uFogColor, fog);
    fragColor = vec4(pow(clamp(color, 0.0, 1.0), vec3(1.0 / 2.2)), vColor.a * edge);
}
)";

// The UI: screen-pixel quads. aStyle.x picks the look (0 solid, 1 sprite, 2 glyph), aStyle.y is the radial
// fill amount (1 or more: whole), aStyle.zw the point's place in its rectangle for the radial fill. Each look
// has a fragment shader of its own: a software rasteriser runs every branch of a shader for every pixel, and
// most of the UI's pixels are plain panels that need no texture at all.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aStyle;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vStyle;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vColor = aColor;
    vStyle = aStyle.xy;
    vLocal = aStyle.zw;
    gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiSolidFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

inline constexpr const char* kUiSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uSprite;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uSprite, vUv);
}
)";

inline constexpr const char* kUiGlyphFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uFont;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uFont, vUv).r);
}
)";

// A partly filled radial image, of any look.
inline constexpr const char* kUiRadialFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in vec2 vStyle;
in vec2 vLocal;
uniform sampler2D uSprite;
uniform sampler2D uFont;
out vec4 fragColor;
const float TAU = 6.28318530718;
void main() {
    vec2 fromCentre = vLocal - vec2(0.5);
    float clockwiseFromTop = atan(fromCentre.x, -fromCentre.y);
    if (clockwiseFromTop < 0.0) clockwiseFromTop += TAU;
    if (clockwiseFromTop > vStyle.y * TAU) discard;
    vec4 color = vColor;
    if (vStyle.x > 1.5) color.a *= texture(uFont, vUv).r;
    else if (vStyle.x > 0.5) color *= texture(uSprite, vUv);
    fragColor = color;
}
)";

// The reduced-resolution 3D view stretched over the screen: a strip of two triangles covering it, corners
// from gl_VertexID, and one filtered texture read per pixel.
inline constexpr const char* kUpscaleVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUpscaleFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
    fragColor = texture(uScene, vUv);
}
)";

} // namespace engine::render::shaders
