// One instanced or indirect draw as a component asked for it this frame, copied so that it outlives the component:
// what the renderer draws after the frame and what tests read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/RenderParams.h"

namespace engine {

class Mesh;

// Five values, as an indexed indirect draw reads them: 20 bytes.
struct IndirectDrawIndexedArgs {
    std::uint32_t indexCountPerInstance = 0;
    std::uint32_t instanceCount = 0;
    std::uint32_t startIndex = 0;
    std::uint32_t baseVertexIndex = 0;
    std::uint32_t startInstance = 0;
};
static_assert(sizeof(IndirectDrawIndexedArgs) == 20, "an indexed indirect argument record is five 32-bit values");

struct QueuedDraw {
    enum class Kind { Instanced, Indirect };

    Kind kind = Kind::Instanced;
    const Mesh* mesh = nullptr;
    int submesh = 0;
    std::string shader;
    Color color;
    Bounds worldBounds;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    MaterialPropertyBlock properties;  // the draw's overrides ("_ObjectToWorld")
    // The material's buffers by property name, as they were when queued.
    std::vector<std::pair<std::string, std::shared_ptr<const GraphicsBuffer::Contents>>> buffers;
    int instanceCount = 0;                          // instanced
    std::vector<IndirectDrawIndexedArgs> commands;  // indirect

    // What the draw puts on screen: instances summed over its commands.
    int drawnInstances() const;
    // The buffer bound under `name`, or null.
    const GraphicsBuffer::Contents* Buffer(std::string_view name) const;
};

}  // namespace engine
