// A linked vertex and fragment shader pair with its uniforms looked up by name. Needs a current context.
#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // The compiler's or linker's log on failure.
    static Result<GlProgram> Build(const char* vertexSource, const char* fragmentSource);

    void Use() const;
    // -1 for a uniform the program does not have (setting it does nothing).
    int Uniform(const char* name) const;
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const Vector2& value) const;
    void Set(const char* name, const Vector4& value) const;
    void Set(const char* name, const Color& value) const;
    void Set(const char* name, const Matrix4x4& value) const;

private:
    unsigned id_ = 0;
    mutable std::map<std::string, int, std::less<>> uniforms_;
};

}  // namespace engine
