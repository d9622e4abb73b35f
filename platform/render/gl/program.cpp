/*
 * Builds a shader program from two sources and sets its uniforms by name. The constructor compiles
 * and links, and throws if either step fails. Afterwards `Use` comes first, since each `Set`
 * writes to whichever program is in use; both return the program so that calls can be chained.
 */
#include "platform/render/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace gl {
namespace {

void Attach(GLuint program, GLenum stage, const char* defines, const char* source) {
  const GLuint shader = glCreateShader(stage);
  // The version has to be the first line of a shader, so `defines` can only follow it.
  const std::array parts{"#version 300 es\nprecision highp float;\n", defines, source};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // An attached shader is merely marked here, and goes once the program lets go of it.
  glDeleteShader(shader);
  if (!isCompiled) throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource, const char* defines)
    : _name(glCreateProgram()) {
  Attach(_name, GL_VERTEX_SHADER, defines, vertexSource);
  Attach(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(_name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw std::runtime_error("Two shaders do not link");
}

Program::~Program() {
  glDeleteProgram(_name);
}

Program& Program::Use() {
  glUseProgram(_name);
  return *this;
}

Program& Program::Set(const char* name, int value) {
  glUniform1i(Location(name), value);
  return *this;
}

Program& Program::Set(const char* name, float value) {
  glUniform1f(Location(name), value);
  return *this;
}

Program& Program::Set(const char* name, Vec2 value) {
  glUniform2f(Location(name), value.x, value.y);
  return *this;
}

Program& Program::Set(const char* name, Vec3 value) {
  glUniform3f(Location(name), value.x, value.y, value.z);
  return *this;
}

Program& Program::Set(const char* name, Color value) {
  glUniform4f(Location(name), value.r, value.g, value.b, value.a);
  return *this;
}

Program& Program::Set(const char* name, const glm::mat3& value) {
  // Both glm and OpenGL store matrices column by column, so no transposing is asked for.
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0][0]);
  return *this;
}

Program& Program::Set(const char* name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]);
  return *this;
}

// Asks the driver once per name and keeps the answer. A name that the linked program does not use
// gives -1, which the `glUniform` calls ignore without an error.
GLint Program::Location(const char* name) {
  const auto [entry, isNew] = _locations.try_emplace(name);
  if (isNew) entry->second = glGetUniformLocation(_name, name);
  return entry->second;
}

}  // namespace gl
