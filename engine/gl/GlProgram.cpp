/*
 * Compiles and links a shader pair and owns the resulting program. Build returns either a usable
 * program or the driver's log; after that, Use makes it current and the Set overloads send values
 * through Uniform, which remembers locations. Set writes to whichever program is current, so Use
 * has to come first.
 */
#include "engine/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace engine {
namespace {

// On success the caller owns the shader and must delete it; on failure it is deleted here, after
// its log is read. The log is cut to fit 2047 characters.
Result<GLuint> Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    return Fail(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log);
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_ != 0) glDeleteProgram(id_);
}

// The source is left with id 0, so its destructor deletes nothing and the program has one owner.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        // Frees the program held so far; the self-assignment check keeps this from deleting the
        // one being moved.
        if (id_ != 0) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
        uniforms_ = std::move(other.uniforms_);
    }
    return *this;
}

Result<GlProgram> GlProgram::Build(const char* vertexSource, const char* fragmentSource) {
    auto vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return tl::unexpected(vertex.error());
    auto fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        glDeleteShader(*vertex);
        return tl::unexpected(fragment.error());
    }
    GlProgram program;
    program.id_ = glCreateProgram();
    glAttachShader(program.id_, *vertex);
    glAttachShader(program.id_, *fragment);
    glLinkProgram(program.id_);
    // A shader still attached is only marked for deletion and goes with the program, so this is
    // fine whether or not linking worked.
    glDeleteShader(*vertex);
    glDeleteShader(*fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program.id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program.id_, sizeof log, nullptr, log);
        // The local program's destructor deletes the failed program on return.
        return Fail(std::string("linking shaders: ") + log);
    }
    return program;
}

void GlProgram::Use() const {
    glUseProgram(id_);
}

int GlProgram::Uniform(const char* name) const {
    auto it = uniforms_.find(std::string_view(name));
    // Asks the driver once per name. A missing uniform's -1 is stored too, so it is not looked up
    // again.
    if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(id_, name)).first;
    return it->second;
}

void GlProgram::Set(const char* name, int value) const {
    glUniform1i(Uniform(name), value);
}
void GlProgram::Set(const char* name, float value) const {
    glUniform1f(Uniform(name), value);
}
void GlProgram::Set(const char* name, const Vector2& value) const {
    glUniform2f(Uniform(name), value.x, value.y);
}
void GlProgram::Set(const char* name, const Vector4& value) const {
    glUniform4f(Uniform(name), value.x, value.y, value.z, value.w);
}
void GlProgram::Set(const char* name, const Color& value) const {
    glUniform4f(Uniform(name), value.r, value.g, value.b, value.a);
}
void GlProgram::Set(const char* name, const Matrix4x4& value) const {
    // GL_FALSE means no transposing: glm stores matrices by column, as OpenGL expects.
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
