/*
 * Copies meshes and instance data into OpenGL buffers once and hands back the stored names on
 * later calls. Meshes are found by address and stay until the cache is destroyed, while instance
 * buffers are found by the serial of their contents. Buffer marks what a frame uses and EndFrame
 * drops what went unmarked, so EndFrame belongs after all of a frame's draws.
 */
#include "engine/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, gpu] : meshes_) {
        glDeleteVertexArrays(1, &gpu.vertexArray);
        glDeleteBuffers(1, &gpu.vertices);
        glDeleteBuffers(1, &gpu.indices);
    }
    for (auto& [serial, buffer] : buffers_)
        glDeleteBuffers(1, &buffer.name);
}

const GlMeshCache::GpuMesh* GlMeshCache::Mesh(const engine::Mesh& mesh) {
    // A hit returns the earlier upload without looking at the mesh's data. The pointer stays good
    // as more meshes are added, because an unordered_map does not move its elements.
    if (auto it = meshes_.find(&mesh); it != meshes_.end()) return &it->second;
    if (mesh.triangles().empty() || mesh.vertices().empty()) return nullptr;
    // Position and normal side by side; a mesh without normals is lit as if it faced the light.
    std::vector<float> interleaved;
    interleaved.reserve(mesh.vertices().size() * 6);
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
        const Vector3& p = mesh.vertices()[i];
        const Vector3 n = i < mesh.normals().size() ? mesh.normals()[i] : Vector3(0.0f);
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    std::vector<unsigned> indices;
    indices.reserve(mesh.triangles().size());
    const auto count = static_cast<int>(mesh.vertices().size());
    // An index outside the vertices becomes 0, which exists because empty meshes returned above;
    // with 3 vertices, index 7 turns into 0. The GPU is thus never sent past the end of the vertex
    // buffer.
    for (const int i : mesh.triangles())
        indices.push_back(i >= 0 && i < count ? static_cast<unsigned>(i) : 0u);
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indices);
    // The vertex array records this binding, so it must be bound here and unbound before any other
    // index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    // Each vertex is 24 bytes: the position at byte 0, the normal at byte 12.
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(indices.size());
    return &meshes_.emplace(&mesh, gpu).first->second;
}

unsigned GlMeshCache::Buffer(const GraphicsBuffer::Contents& contents) {
    // A serial not seen before gets a new entry with name 0, which is what leads on to the upload.
    GpuBuffer& buffer = buffers_[contents.serial];
    buffer.used = true;
    if (buffer.name != 0) return buffer.name;
    glGenBuffers(1, &buffer.name);
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, buffer.name);
    // An empty buffer still binds: the shader reads nothing from it.
    const std::size_t size = contents.bytes.empty() ? 16 : contents.bytes.size();
    glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_STATIC_DRAW);
    if (!contents.bytes.empty())
        glBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, static_cast<GLsizeiptr>(contents.bytes.size()),
                        contents.bytes.data());
    ++uploads_;
    return buffer.name;
}

void GlMeshCache::EndFrame() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        // Clearing the mark gives a buffer one more frame to be asked for: used in frame 1 but not
        // in frame 2, it is deleted at the end of frame 2.
        if (!it->second.used) {
            glDeleteBuffers(1, &it->second.name);
            it = buffers_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
