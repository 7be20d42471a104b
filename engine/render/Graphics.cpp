/*
 * Queues mesh draws for the current frame and runs the programs that stand behind shader names.
 * Both kinds of mesh draw pass through Describe, which takes down the material, properties and
 * buffer contents as they are at that moment, and then join one process-wide queue. CurrentDraws
 * empties that queue when it first sees a new frame count. Blit does not use the queue: it calls
 * the program at once, so the program has to be registered before.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/Mesh.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Registered by the modules at start, like the types: kept across resets.
std::map<std::string, Graphics::Program, std::less<>>& Programs() {
    // Built on the first call, so a registration made during static initialisation finds the map
    // ready whatever order the sources start in.
    static std::map<std::string, Graphics::Program, std::less<>> programs;
    return programs;
}

struct DrawQueue {
    std::int64_t frame = -1;
    std::vector<QueuedDraw> draws;
};

DrawQueue& Queue() {
    static DrawQueue queue;
    return queue;
}

// Without this, a frame count that started over and met the number last seen would keep the draws
// from before the reset.
const ProcessReset reset{[] { Queue() = DrawQueue{}; }};

// A new frame starts an empty queue, so a run that draws nothing holds one frame's draws at most.
std::vector<QueuedDraw>& CurrentDraws() {
    // Emptying happens on access, not at the frame's end: draws queued in frame 7 stay until the
    // first call made in frame 8.
    DrawQueue& queue = Queue();
    if (queue.frame != Time::frameCount()) {
        queue.frame = Time::frameCount();
        queue.draws.clear();
    }
    return queue.draws;
}

// The material must not be null; both callers check that first.
QueuedDraw Describe(QueuedDraw::Kind kind, const RenderParams& params, const Mesh* mesh, int submesh) {
    QueuedDraw draw;
    draw.kind = kind;
    draw.mesh = mesh;
    draw.submesh = submesh;
    draw.shader = params.material->shader();
    draw.color = params.material->color();
    draw.worldBounds = params.worldBounds;
    draw.shadowCastingMode = params.shadowCastingMode;
    if (params.matProps != nullptr) draw.properties = *params.matProps;
    // Holding the contents rather than the buffer lets the owner upload again or release it
    // without changing this draw. A buffer already released has no contents and is left out.
    for (const auto& [name, buffer] : params.material->buffers())
        if (buffer != nullptr && buffer->contents() != nullptr) draw.buffers.emplace_back(name, buffer->contents());
    return draw;
}

}  // namespace

void Graphics::RenderMeshInstanced(const RenderParams& params, const Mesh* mesh, int submeshIndex, int instanceCount) {
    if (params.material == nullptr || mesh == nullptr || instanceCount <= 0) return;
    QueuedDraw draw = Describe(QueuedDraw::Kind::Instanced, params, mesh, submeshIndex);
    draw.instanceCount = instanceCount;
    CurrentDraws().push_back(std::move(draw));
}

// The argument records are decoded now, so a later change to the command buffer does not reach the
// queued draw.
void Graphics::RenderMeshIndirect(const RenderParams& params, const Mesh* mesh, const GraphicsBuffer& commandBuffer,
                                  int commandCount, int startCommand) {
    if (params.material == nullptr || mesh == nullptr || commandBuffer.contents() == nullptr) return;
    if (commandBuffer.target() != GraphicsBuffer::Target::IndirectArguments) return;
    const auto& bytes = commandBuffer.contents()->bytes;
    const auto stride = static_cast<std::size_t>(commandBuffer.stride());
    // A stride wider than the record is fine, the extra bytes are skipped; a narrower one could
    // not hold a whole record.
    if (stride < sizeof(IndirectDrawIndexedArgs)) return;
    QueuedDraw draw = Describe(QueuedDraw::Kind::Indirect, params, mesh, 0);
    // A negative start loses the records before the buffer: start -1 with 3 commands reads records
    // 0 and 1.
    for (int i = std::max(0, startCommand); i < startCommand + commandCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * stride;
        // Offsets only grow, so the first record that does not fit ends the loop. With a stride of
        // 32 and 64 bytes, record 2 would start at 64 and is refused.
        if (at + sizeof(IndirectDrawIndexedArgs) > bytes.size()) break;
        IndirectDrawIndexedArgs args;
        // Copied out because a byte array promises no alignment for the record type.
        std::memcpy(&args, bytes.data() + at, sizeof(args));
        draw.commands.push_back(args);
    }
    if (draw.commands.empty()) return;
    CurrentDraws().push_back(std::move(draw));
}

// Asking can itself empty the queue when the frame has moved on. The reference stays valid, but
// its contents change with later draws and frames.
const std::vector<QueuedDraw>& Graphics::QueuedDraws() {
    return CurrentDraws();
}

// Registering a name again replaces its earlier program.
void Graphics::RegisterProgram(std::string shader, Program program) {
    Programs()[std::move(shader)] = std::move(program);
}

bool Graphics::HasProgram(std::string_view shader) {
    return Programs().contains(shader);
}

void Graphics::Blit(const Texture* source, RenderTexture* target, const Material& material) {
    RenderTexture* into = target != nullptr ? target : RenderTexture::active();
    if (into == nullptr) return;
    auto it = Programs().find(material.shader());
    if (it != Programs().end()) it->second(material, source, *into);
}

// Every check comes before the assignment, so a refused copy leaves the target as it was. A depth
// of 4 takes slices 0 to 3.
bool Graphics::CopyTexture(const Texture& source, int sourceSlice, Texture& target, int targetSlice) {
    if (source.width() != target.width() || source.height() != target.height() || source.format() != target.format())
        return false;
    if (sourceSlice < 0 || sourceSlice >= source.depth() || targetSlice < 0 || targetSlice >= target.depth())
        return false;
    target.slice(targetSlice) = source.slice(sourceSlice);
    return true;
}

}  // namespace engine
