/*
 * Render gathers the root canvases, sets the GL state that the later calls rely on, and walks each
 * canvas's transforms with DrawTree. DrawTree combines the canvas matrix with the node's own,
 * narrows the scissor box where a mask applies, and sends the node's graphics to DrawQuads,
 * directly or through DrawImage and DrawText. Depth testing is off, so the order of the walk alone
 * decides what covers what. The program, vertex array, buffer and font texture are bound once per
 * Render, so the drawing methods work only inside it.
 */
#include "engine/gl/CanvasRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

const char* kVertex = R"(#version 430 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uMatrix;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The font atlas has one channel, so its red value is the glyph's coverage and scales only the
// alpha. With uTextured at 0 the coverage is 1 and the texture coordinates have no effect.
const char* kFragment = R"(#version 430 core
in vec2 vUv;
uniform vec4 uColor;
uniform int uTextured;
uniform sampler2D uFont;
out vec4 fragColor;
void main() {
    float coverage = uTextured != 0 ? texture(uFont, vUv).r : 1.0;
    fragColor = vec4(uColor.rgb, uColor.a * coverage);
}
)";

}  // namespace

std::vector<CanvasRenderer::Vertex> CanvasRenderer::RectQuad(const Rect& r) {
    return {{r.x, r.y, 0, 0, 0},
            {r.x + r.width, r.y, 0, 0, 0},
            {r.x + r.width, r.y + r.height, 0, 0, 0},
            {r.x, r.y, 0, 0, 0},
            {r.x + r.width, r.y + r.height, 0, 0, 0},
            {r.x, r.y + r.height, 0, 0, 0}};
}

Result<std::unique_ptr<CanvasRenderer>> CanvasRenderer::Create() {
    // Owned from the start, so an early return on failure runs the destructor, which skips the GL
    // names that are still 0.
    std::unique_ptr<CanvasRenderer> renderer(new CanvasRenderer());
    auto program = GlProgram::Build(kVertex, kFragment);
    if (!program) return Fail("the interface's shaders: " + program.error().message);
    renderer->program_ = std::move(*program);
    auto font = FontAtlas::Load();
    if (!font) return tl::unexpected(font.error());
    renderer->font_ = std::move(*font);
    glGenVertexArrays(1, &renderer->vertexArray_);
    glBindVertexArray(renderer->vertexArray_);
    glGenBuffers(1, &renderer->vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, renderer->vertexBuffer_);
    glEnableVertexAttribArray(0);
    // The attribute pointers record the buffer bound at this moment, so the vertex buffer must be
    // bound first. Positions start at byte 0 and texture coordinates at byte 12 of each 20-byte
    // vertex.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return renderer;
}

CanvasRenderer::~CanvasRenderer() {
    if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
}

int CanvasRenderer::Render(int width, int height) {
    drawCalls_ = 0;
    width_ = width;
    height_ = height;
    const Clip screen{0, 0, width, height};
    std::vector<Canvas*> roots;
    // Nested canvases are not collected: DrawTree reaches them as descendants of their root, and
    // listing them too would draw them twice.
    for (Canvas* canvas : Canvas::ActiveCanvases())
        if (canvas->isRootCanvas()) roots.push_back(canvas);
    // Stable, so canvases with equal sorting order keep the order in which ActiveCanvases lists
    // them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are blended by source alpha, while the target's alpha accumulates coverage: 0.5
    // drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Using the source alpha factor for alpha as well
    // would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uFont", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font_->texture());
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Overlay canvases are laid out in screen pixels; the others stand in the world before a camera.
    const Matrix4x4 pixels = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1e4f, 1e4f);
    for (const Canvas* canvas : roots) {
        Matrix4x4 matrix = pixels;
        if (canvas->renderMode() != RenderMode::ScreenSpaceOverlay) {
            const Camera* camera = canvas->eventCamera() != nullptr ? canvas->eventCamera() : Camera::main();
            // Without an event camera or a main camera there is no view to project with, so the
            // canvas is skipped.
            if (camera == nullptr) continue;
            matrix = camera->projectionMatrix() * camera->worldToCameraMatrix();
        }
        Apply(screen);
        DrawTree(canvas->transform(), matrix, screen);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return drawCalls_;
}

void CanvasRenderer::DrawTree(const Transform& node, const Matrix4x4& canvasMatrix, const Clip& outer) {
    const SceneObject& object = node.sceneObject();
    if (!object.activeInHierarchy()) return;
    // localToWorldMatrix already includes the ancestors, which is why the children below are
    // passed canvasMatrix and not this product.
    const Matrix4x4 matrix = canvasMatrix * node.localToWorldMatrix();
    Clip clip = outer;
    const auto* mask = object.GetComponent<RectMask2D>();
    const auto* rect = dynamic_cast<const RectTransform*>(&node);
    const bool masked = mask != nullptr && mask->enabled() && rect != nullptr;
    if (masked) {
        const Clip own = OnScreen(rect->rect(), matrix);
        // Intersecting with the outer box keeps nested masks from widening it: 0..800 with
        // 100..900 leaves 100..800.
        clip = {std::max(outer.x0, own.x0), std::max(outer.y0, own.y0), std::min(outer.x1, own.x1),
                std::min(outer.y1, own.y1)};
        // Leaves before Apply, so the outer scissor box is still in force for the siblings that
        // follow.
        if (clip.Empty()) return;
        Apply(clip);
    }
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            DrawImage(*image, matrix);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(component.get())) {
            const Rect r = raw->localRect();
            const Color c{raw->color().r, raw->color().g, raw->color().b, raw->renderedAlpha()};
            DrawQuads(RectQuad(r), matrix, c, false);
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
            DrawText(*text, matrix);
        }
    }
    for (const Transform* child : node.children())
        DrawTree(*child, canvasMatrix, clip);
    // The scissor box is global GL state; without this the next siblings would be clipped by this
    // node's mask.
    if (masked) Apply(outer);
}

CanvasRenderer::Clip CanvasRenderer::OnScreen(const Rect& r, const Matrix4x4& matrix) const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector2 corner : {Vector2(r.x, r.y), Vector2(r.x + r.width, r.y), Vector2(r.x, r.y + r.height),
                                 Vector2(r.x + r.width, r.y + r.height)}) {
        const glm::vec4 clipSpace = matrix * glm::vec4(corner.x, corner.y, 0.0f, 1.0f);
        // Dividing by a w near zero or below would give a meaningless or mirrored position.
        if (clipSpace.w <= 1e-6f) return {0, 0, width_, height_};  // behind the camera: leave it unclipped
        const float sx = (clipSpace.x / clipSpace.w * 0.5f + 0.5f) * static_cast<float>(width_);
        const float sy = (clipSpace.y / clipSpace.w * 0.5f + 0.5f) * static_cast<float>(height_);
        x0 = std::min(x0, sx), y0 = std::min(y0, sy), x1 = std::max(x1, sx), y1 = std::max(y1, sy);
    }
    // Edges round to the nearest pixel, halves upwards: 10.4 becomes 10 and 10.5 becomes 11.
    return {static_cast<int>(std::floor(x0 + 0.5f)), static_cast<int>(std::floor(y0 + 0.5f)),
            static_cast<int>(std::floor(x1 + 0.5f)), static_cast<int>(std::floor(y1 + 0.5f))};
}

void CanvasRenderer::Apply(const Clip& clip) {
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects a negative width or height, hence the lower bound of 0.
    glScissor(clip.x0, clip.y0, std::max(0, clip.x1 - clip.x0), std::max(0, clip.y1 - clip.y0));
}

void CanvasRenderer::DrawImage(const Image& image, const Matrix4x4& matrix) {
    Rect r = image.localRect();
    if (image.type() == ImageType::Filled) {
        // Bars fill along their axis; a radial fill shows as the share of the whole it covers.
        const float fill = image.fillAmount();
        if (fill <= 0.0f) return;
        if (image.fillMethod() == FillMethod::Horizontal) {
            // Origin 1 keeps the far edge in place: with width 200 and fill 0.25, x moves by 150
            // and the width becomes 50. The shift must come first, as it needs the full width.
            if (image.fillOrigin() == 1) r.x += r.width * (1.0f - fill);
            r.width *= fill;
        } else if (image.fillMethod() == FillMethod::Vertical) {
            if (image.fillOrigin() == 1) r.y += r.height * (1.0f - fill);
            r.height *= fill;
        }
    }
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const Color c{image.color().r, image.color().g, image.color().b, image.renderedAlpha()};
    if (c.a <= 0.0f) return;
    DrawQuads(RectQuad(r), matrix, c, false);
}

void CanvasRenderer::DrawText(const Text& text, const Matrix4x4& matrix) {
    const std::vector<TextGlyph>& glyphs = text.glyphs();
    if (glyphs.empty()) return;
    const Rect r = text.localRect();
    const std::vector<TextLine> lines = text.Lines();
    const int anchor = static_cast<int>(text.alignment());
    // The alignment counts row by row, three columns each: 5 gives row 1, column 2, which is
    // middle right.
    const int row = anchor / 3, column = anchor % 3;
    const float total = TextLayout::Size(lines).y;
    float top = r.y + r.height;
    // y grows upwards and top is the upper edge of the first line. In a box from 0 to 100 with 40
    // of text, the middle row starts at 70 and the bottom row at 40.
    if (row == 1) top = r.y + (r.height + total) * 0.5f;
    if (row == 2) top = r.y + total;
    const int visible = text.visibleCharacterCount();
    const float alpha = text.renderedAlpha();
    for (const TextLine& line : lines) {
        float x = r.x;
        if (column == 1) x = r.x + (r.width - line.width) * 0.5f;
        if (column == 2) x = r.x + r.width - line.width;
        // With a line height of 20 the baseline lies 15.6 below the line's top.
        const float baseline = top - line.height * 0.78f;
        for (std::size_t i = line.begin; i < line.end && i < glyphs.size(); ++i) {
            const TextGlyph& g = glyphs[i];
            const float advance = TextLayout::Advance(g);
            // Skipped characters still advance x below, so revealing more of a text does not shift
            // what is already shown.
            if (static_cast<int>(i) < visible && !g.isSprite() && !TextLayout::IsWhitespace(g.character)) {
                const FontAtlas::Glyph& glyph = font_->Get(g.character);
                const float scale = g.size / static_cast<float>(FontAtlas::kPixelSize);
                // The layout's metric is narrower than the font's: each glyph is squeezed into its cell.
                const float squeeze = glyph.advance > 0.0f ? std::min(1.0f, advance / (glyph.advance * scale)) : 1.0f;
                // Squeezing affects only the horizontal: a cell of 8 for an advance of 10 gives
                // 0.8, while a wider cell leaves the glyph unstretched.
                const float x0 = x + glyph.bearing.x * scale * squeeze, x1 = x0 + glyph.size.x * scale * squeeze;
                const float y1 = baseline + glyph.bearing.y * scale, y0 = y1 - glyph.size.y * scale;
                Color c = text.CharacterColor(static_cast<int>(i));
                // Swaps the text's own alpha for the rendered one and keeps the character's share:
                // 0.5 with text alpha 0.5 and rendered alpha 0.25 becomes 0.25. The lower bound
                // avoids dividing by zero.
                c.a *= alpha / std::max(text.color().a, 1e-6f);
                c.a = std::clamp(c.a, 0.0f, 1.0f);
                if (glyph.size.x > 0.0f && c.a > 0.0f) {
                    // The atlas stores a glyph's top row first, so the upper edge y1 takes uvMin's
                    // v and the lower edge y0 takes uvMax's.
                    const Vector2 a = glyph.uvMin, b = glyph.uvMax;
                    DrawQuads({{x0, y0, 0, a.x, b.y},
                               {x1, y0, 0, b.x, b.y},
                               {x1, y1, 0, b.x, a.y},
                               {x0, y0, 0, a.x, b.y},
                               {x1, y1, 0, b.x, a.y},
                               {x0, y1, 0, a.x, a.y}},
                              matrix, c, true);
                }
            }
            x += advance;
        }
        top -= line.height;
    }
}

void CanvasRenderer::DrawQuads(const std::vector<Vertex>& vertices, const Matrix4x4& matrix, const Color& color,
                               bool textured) {
    program_.Set("uMatrix", matrix);
    program_.Set("uColor", color);
    program_.Set("uTextured", textured ? 1 : 0);
    // Replaces the buffer's whole contents on each call, so earlier draws keep the vertices they
    // were issued with.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls_;
}

}  // namespace engine
