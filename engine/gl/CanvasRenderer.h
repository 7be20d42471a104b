// Draws the interface canvases over a frame: images and raw images as quads of their colour (filled images cut to
// their fill), texts with the font atlas in the boxes their layout gives. Canvases in sort order, each in hierarchy
// order, so later siblings cover earlier ones; a rect mask clips what lies below it to its rect on screen. Needs a
// current context.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/gl/FontAtlas.h"
#include "engine/gl/GlProgram.h"

namespace engine {

class Canvas;
class Image;
class Text;
class Transform;

class CanvasRenderer {
public:
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    static Result<std::unique_ptr<CanvasRenderer>> Create();

    // Into the bound target of that size; returns the draw calls made.
    int Render(int width, int height);

private:
    struct Vertex {
        float x, y, z, u, v;
    };
    // A scissor box in pixels; empty once nested masks leave nothing.
    struct Clip {
        int x0, y0, x1, y1;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };

    CanvasRenderer() = default;
    // Two triangles over a rect, untextured.
    static std::vector<Vertex> RectQuad(const Rect& r);
    void DrawTree(const Transform& node, const Matrix4x4& canvasMatrix, const Clip& clip);
    // Where a rect under that matrix lands on the screen, as a box of whole pixels.
    Clip OnScreen(const Rect& r, const Matrix4x4& matrix) const;
    static void Apply(const Clip& clip);
    void DrawImage(const Image& image, const Matrix4x4& matrix);
    void DrawText(const Text& text, const Matrix4x4& matrix);
    void DrawQuads(const std::vector<Vertex>& vertices, const Matrix4x4& matrix, const Color& color, bool textured);

    GlProgram program_;
    std::unique_ptr<FontAtlas> font_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    int drawCalls_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
