#pragma once
// Private to the renderer: the GLSL of the built-in shaders.

namespace qx::detail {

// Meshes, drawn instanced: one model and one normal matrix per instance.
inline constexpr const char* kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormal;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;  // scale in xy, offset in zw
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = iNormal * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  gl_Position = uViewProjection * world;
}
)";

// One directional light with specular highlights, over an ambient that is a little darker from below.
inline constexpr const char* kLitFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uGlossiness;
uniform float uFlipBackFaces;
uniform float uOpaque;
out vec4 fragColor;
void main() {
  vec4 albedo = texture(uMainTex, vUv) * uColor;
  vec3 n = normalize(vNormal);
  if (uFlipBackFaces > 0.5 && !gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, uToLight), 0.0);
  vec3 ambient = mix(uAmbient * 0.6, uAmbient, n.y * 0.5 + 0.5);
  vec3 toEye = normalize(uCameraPosition - vWorld);
  float highlight = pow(max(dot(n, normalize(uToLight + toEye)), 0.0), mix(8.0, 96.0, uGlossiness));
  float specular = diffuse > 0.0 ? highlight * uGlossiness : 0.0;
  vec3 rgb = albedo.rgb * (ambient + uLightColor * diffuse) + uLightColor * specular * 0.6;
  fragColor = vec4(rgb, mix(albedo.a, 1.0, uOpaque));
}
)";

inline constexpr const char* kUnlitFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform float uOpaque;
out vec4 fragColor;
void main() {
  vec4 albedo = texture(uMainTex, vUv) * uColor;
  fragColor = vec4(albedo.rgb, mix(albedo.a, 1.0, uOpaque));
}
)";

// Particles and world text: quads built on the CPU in world space, coloured per vertex.
inline constexpr const char* kSpriteVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kSpriteFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  fragColor = texture(uMainTex, vUv) * uColor * vColor;
}
)";

}  // namespace qx::detail
