// Meshes and instance buffers on the GPU, uploaded once and kept between frames: meshes while they are drawn,
// buffers while their contents are unchanged and still drawn. Needs a current context.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/GraphicsBuffer.h"

namespace engine {

class Mesh;

class GlMeshCache {
public:
    struct GpuMesh {
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        int indexCount = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Null for a mesh without triangles.
    const GpuMesh* Mesh(const engine::Mesh& mesh);
    // The buffer holding these contents (uploaded on first use).
    unsigned Buffer(const GraphicsBuffer::Contents& contents);
    // Frees the buffers no draw asked for since the last call; how many uploads it made so far.
    void EndFrame();
    int uploads() const { return uploads_; }

private:
    struct GpuBuffer {
        unsigned name = 0;
        bool used = false;
    };
    std::unordered_map<const engine::Mesh*, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuBuffer> buffers_;
    int uploads_ = 0;
};

}  // namespace engine
