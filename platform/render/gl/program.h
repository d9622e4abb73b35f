#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace gl {

/// A vertex shader and a fragment shader, linked.
class Program {
 public:
  /// The sources have no version line; `defines` goes before both. Throws when they do not compile.
  Program(const char* vertexSource, const char* fragmentSource, const char* defines = "");
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  /// Makes this the program that draws and that `Set` acts on.
  Program& Use();

  /// Each sets the uniform `name`, which is a string literal. One that the shaders lack is ignored.
  Program& Set(const char* name, int value);
  Program& Set(const char* name, float value);
  Program& Set(const char* name, Vec2 value);
  Program& Set(const char* name, Vec3 value);
  Program& Set(const char* name, Color value);
  Program& Set(const char* name, const glm::mat3& value);
  Program& Set(const char* name, const Mat4& value);

 private:
  GLint Location(const char* name);

  GLuint _name;
  std::map<std::string_view, GLint> _locations;
};

/// A vertex shader for three vertices without inputs. They cover the screen at the far plane, and
/// `screen` runs across it from -1 to 1.
inline constexpr const char* kWholeScreenShader = R"(
out vec2 screen;
void main() {
  screen = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(screen, 1.0, 1.0);
})";

}  // namespace gl
