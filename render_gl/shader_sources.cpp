/*
 * Three vertex and fragment pairs, each joined by varyings of the same name and type. Lighting is
 * worked out per vertex, while the soft shapes of effects and UI are cut per pixel through alpha.
 * Uniform names are a contract with the C++ side: a lookup of a renamed one gives -1, and setting
 * that location is silently ignored. Each literal starts directly with its version line, which
 * GLSL wants ahead of other code.
 */
#include "render_gl/shader_sources.h"

namespace render_gl::shaders {

// Ambient blends by the normal's height: straight up takes the sky, straight down the ground,
// sideways half of each. uEmission.a carries the shininess, so 0.5 gives a highlight of strength
// 0.25 and exponent 50, and step() drops it where the light does not reach. uLook.x fades from lit
// (0) to flat with a rim (1); the floor of 0.1 on the rim exponent avoids pow(0, 0), which GLSL
// leaves undefined.
const char* const kLitVertex = R"(#version 100
attribute vec3 aPosition;
attribute vec3 aNormal;
attribute vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform vec4 uRim;
uniform vec2 uLook;
uniform vec3 uEye;
uniform vec3 uViewDirection;
uniform float uOrthographic;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
varying vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec4 color = uColor * aColor;
  vec3 toEye = uOrthographic > 0.5 ? uViewDirection : normalize(uEye - world.xyz);
  float diffuse = max(dot(n, uLightDirection), 0.0);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  float shininess = uEmission.a;
  vec3 halfway = normalize(uLightDirection + toEye);
  float highlight = shininess * 0.5 * pow(max(dot(n, halfway), 0.0), 4.0 + 92.0 * shininess);
  vec3 lit = color.rgb * (ambient + uLightColor * diffuse) + vec3(highlight * step(0.0001, diffuse));
  float rim = uRim.a * pow(1.0 - max(dot(n, toEye), 0.0), max(uLook.y * 16.0, 0.1));
  vec3 flatLook = mix(color.rgb, uRim.rgb, clamp(rim, 0.0, 1.0));
  vColor = vec4(mix(lit, flatLook, uLook.x) + uEmission.rgb, color.a);
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 100
precision mediump float;
varying vec4 vColor;
void main() {
  gl_FragColor = vColor;
}
)";

// There is no model matrix, so positions must arrive in world space.
const char* const kEffectVertex = R"(#version 100
attribute vec3 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform mat4 uViewProjection;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Fades by distance from the uv origin: full up to 0.6, half at 0.8, nothing from 1.0, so a quad's
// corners at (1, 1) vanish.
const char* const kEffectFragment = R"(#version 100
precision mediump float;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  float edge = 1.0 - smoothstep(0.6, 1.0, length(vUv));
  gl_FragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

const char* const kUiVertex = R"(#version 100
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute float aSoftness;
attribute float aEdge;
attribute vec4 aBox;
uniform mat4 uProjection;
varying vec2 vUv;
varying vec4 vColor;
varying float vSoftness;
varying float vEdge;
varying vec4 vBox;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSoftness = aSoftness;
  vEdge = aEdge;
  vBox = aBox;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// A rounded rectangle's coverage comes from the signed distance of the pixel
// to its edge (vBox: half size, then the top and bottom corners' radius); a
// frame keeps only the band vEdge pixels wide inside the edge.
const char* const kUiFragment = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uAtlas;
varying vec2 vUv;
varying vec4 vColor;
varying float vSoftness;
varying float vEdge;
varying vec4 vBox;
void main() {
  float coverage;
  if (vBox.x > 0.0) {
    float r = vUv.y > 0.0 ? vBox.z : vBox.w;
    vec2 q = abs(vUv) - vBox.xy + r;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    coverage = 1.0 - smoothstep(-vSoftness, vSoftness, d);
    if (vEdge > 0.0) coverage *= smoothstep(-vEdge - vSoftness, -vEdge + vSoftness, d);
  } else {
    float field = texture2D(uAtlas, vUv).a;
    coverage = smoothstep(vEdge - vSoftness, vEdge + vSoftness, field);
  }
  gl_FragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace render_gl::shaders
