#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace gl {

/// Owns one object of the current graphics context, which must outlive it.
template <auto kGenerate, auto kDelete>
class Object {
 public:
  Object() { kGenerate(1, &_name); }
  Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }
  ~Object() { kDelete(1, &_name); }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds `texture` and has it read without mipmaps.
inline void BindAndFilter(GLuint texture, GLint filter = GL_LINEAR) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Feeds a shader's input from `count` floats at `offset` in each `Vertex` of the bound buffer.
template <class Vertex>
void DescribeInput(GLuint location, GLint count, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace gl
