// Drawing and copying pictures. Headless, a shader draws through the program registered under its name (the stand-in
// for the shader asset); a shader without one draws nothing. Instanced and indirect mesh draws are queued for the
// frame: a renderer draws them after it, and a run that draws nothing only counts them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/QueuedDraw.h"

namespace engine {

class GraphicsBuffer;
class Material;
class Mesh;
class RenderTexture;
class Texture;

class Graphics {
public:
    // Computes the target's values from the material (and the source picture, when there is one).
    using Program = std::function<void(const Material& material, const Texture* source, RenderTexture& target)>;

    static void RegisterProgram(std::string shader, Program program);
    static bool HasProgram(std::string_view shader);

    // Draws the material over the whole target; no target means the active one (nothing when none is active).
    static void Blit(const Texture* source, RenderTexture* target, const Material& material);
    // Copies a picture into a slice; pictures of another size or format are refused (returns false).
    static bool CopyTexture(const Texture& source, int sourceSlice, Texture& target, int targetSlice);

    // `instanceCount` copies of the mesh in one call; the shader tells them apart by instance index. Without a
    // material or a mesh, or with no instance, nothing is queued.
    static void RenderMeshInstanced(const RenderParams& params, const Mesh* mesh, int submeshIndex, int instanceCount);
    // The copies the argument records of `commandBuffer` ask for, `commandCount` records from `startCommand`, in one
    // call. Records outside the buffer are left out.
    static void RenderMeshIndirect(const RenderParams& params, const Mesh* mesh, const GraphicsBuffer& commandBuffer,
                                   int commandCount = 1, int startCommand = 0);
    // The draws queued in the current frame, in the order they were asked for.
    static const std::vector<QueuedDraw>& QueuedDraws();
};

}  // namespace engine
