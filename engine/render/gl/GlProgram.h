#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>

namespace engine::render {

// A linked GLSL program, deleted with its owner.
class GlProgram {
public:
    // Nothing when a stage does not compile or the program does not link; `error` carries the driver's log
    // and the program's `name`.
    static std::unique_ptr<GlProgram> build(const std::string& name, const char* vertexSource,
                                            const char* fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_;
};

} // namespace engine::render
