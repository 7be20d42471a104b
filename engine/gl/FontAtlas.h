// Glyphs of one font rendered by FreeType into a texture as they are first needed, for drawing interface text.
// Needs a current context.
#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace engine {

class FontAtlas {
public:
    // Where a glyph sits in the texture and how it stands on the line, in pixels at kPixelSize.
    struct Glyph {
        Vector2 uvMin{0.0f};
        Vector2 uvMax{0.0f};
        Vector2 size{0.0f};     // the bitmap's size
        Vector2 bearing{0.0f};  // from the pen position to the bitmap's top left, y up
        float advance = 0.0f;
    };

    static constexpr int kPixelSize = 48;
    static constexpr int kTextureSize = 1024;

    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The game's font (DejaVu Sans, from fonts-dejavu-core), or the file given.
    static Result<std::unique_ptr<FontAtlas>> Load(const std::filesystem::path& file = DefaultFont());
    static std::filesystem::path DefaultFont();

    // A character the font lacks gets the font's missing-glyph box; a full texture gives an empty glyph.
    const Glyph& Get(char32_t character);
    unsigned texture() const { return texture_; }
    // The height of capital letters above the baseline, for placing lines.
    float ascender() const { return ascender_; }

private:
    FontAtlas() = default;

    void* library_ = nullptr;
    void* face_ = nullptr;
    unsigned texture_ = 0;
    float ascender_ = 0.0f;
    int penX_ = 1;
    int penY_ = 1;
    int rowHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
