// Draws a frame of the loaded scenes into a target: the world as the main camera sees it (every mesh renderer with
// its material's colour, lit simply; an object without one shows its colliders as plain shapes), the instanced and
// indirect draws queued this frame, sprites flat in their plane and the live particles as fading squares facing the
// camera, then the interface canvases on top. Needs a current context.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlProgram.h"

namespace engine {

class CanvasRenderer;
class FrameTarget;
class Mesh;
struct QueuedDraw;

class SceneRenderer {
public:
    static constexpr Color kSky{0.55f, 0.73f, 0.86f, 1.0f};

    // What the last frame drew, for tests and benchmarks.
    struct FrameStats {
        int drawCalls = 0;
        int instances = 0;  // world objects and instanced copies drawn
        int particles = 0;
        int sprites = 0;
        double submitSeconds = 0.0;  // walking the scenes and handing the draws over
        double rasterSeconds = 0.0;  // then waiting for the rasteriser to finish them
    };

    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    static Result<std::unique_ptr<SceneRenderer>> Create();

    struct Options {
        Color background = kSky;
        bool canvases = true;  // the interface over the world
    };

    // Waits for the rasteriser to finish, so a frame's cost is all counted and its pixels can be read at once.
    void Render(const FrameTarget& target) { Render(target, Options{}); }
    void Render(const FrameTarget& target, const Options& options);
    const FrameStats& lastFrame() const { return stats_; }
    int bufferUploads() const { return cache_.uploads(); }

private:
    SceneRenderer() = default;
    void DrawWorld(const Matrix4x4& viewProjection, int cullingMask);
    void DrawMesh(const Mesh& mesh, const Matrix4x4& model, const Color& color);
    void DrawQueued(const QueuedDraw& draw);
    void DrawSpritesAndParticles(const Matrix4x4& viewProjection, const Matrix4x4& view, int cullingMask);

    GlProgram lit_;
    GlMeshCache cache_;
    std::unique_ptr<CanvasRenderer> canvases_;
    unsigned indirect_ = 0;
    GlProgram sprites_;
    unsigned spriteArray_ = 0;
    unsigned spriteBuffer_ = 0;
    FrameStats stats_;
};

}  // namespace engine
