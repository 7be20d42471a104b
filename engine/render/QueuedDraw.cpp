/*
 * Answers two questions about a queued draw: how many instances it shows, and which buffer is
 * bound under a name.
 */
#include "engine/render/QueuedDraw.h"

#include <algorithm>
#include <cstdint>

namespace engine {

int QueuedDraw::drawnInstances() const {
    if (kind == Kind::Instanced) return instanceCount;
    long total = 0;
    for (const IndirectDrawIndexedArgs& c : commands)
        if (c.indexCountPerInstance > 0) total += c.instanceCount;
    // Capped so that a large total does not wrap when narrowed to int.
    return static_cast<int>(std::min<long>(total, INT32_MAX));
}

const GraphicsBuffer::Contents* QueuedDraw::Buffer(std::string_view name) const {
    for (const auto& [key, contents] : buffers)
        if (key == name) return contents.get();
    return nullptr;
}

}  // namespace engine
