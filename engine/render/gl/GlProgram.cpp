/*
 * Compiles and links a vertex and a fragment shader into one GL program and sets its uniforms by
 * name. Build must succeed first, and Use must come before Set, because the glUniform calls write
 * to whichever program is current. Locations are looked up once and then kept in a map.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace qx::detail {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so an object with no log (length 0) gives an empty string.
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

Result<GLuint> Compile(const std::string& name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    const std::string log = InfoLog(shader, false);
    // The log is read first, since it goes away with the shader.
    glDeleteShader(shader);
    return MakeError("shader \"" + name + "\" (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                     ") does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

Status GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
  auto vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  if (!vertex) return MakeError(vertex.error());
  auto fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (!fragment) {
    glDeleteShader(vertex.value());
    return MakeError(fragment.error());
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex.value());
  glAttachShader(program_, fragment.value());
  glLinkProgram(program_);
  // The program is already linked; GL keeps attached shaders until the program is deleted, so only
  // our names are given up here, whether or not the link worked.
  glDeleteShader(vertex.value());
  glDeleteShader(fragment.value());
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE)
    return MakeError("shader \"" + name + "\" does not link: " + InfoLog(program_, true));
  return Ok();
}

GLint GlProgram::Location(const char* uniform) {
  auto found = locations_.find(uniform);
  if (found == locations_.end())
    found = locations_.emplace(uniform, glGetUniformLocation(program_, uniform)).first;
  return found->second;
}

void GlProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void GlProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, const glm::vec2& value) {
  glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::vec3& value) {
  glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::vec4& value) {
  glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat4& value) {
  // No transpose, as glm and GL both store matrices by column.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace qx::detail
