/*
 * Rasterises characters with FreeType when they are first asked for and packs them into one
 * single-channel texture. Load opens the font and creates the zeroed texture; Get then fills it
 * left to right in rows, using a pen position and row height shared by all calls, and caches each
 * result. Both need a current GL context, and so does destruction.
 */
#include "engine/gl/FontAtlas.h"

#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace engine {

std::filesystem::path FontAtlas::DefaultFont() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Result<std::unique_ptr<FontAtlas>> FontAtlas::Load(const std::filesystem::path& file) {
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return Fail("FreeType could not start");
    // Stored at once, so that a later failure frees it through the destructor.
    atlas->library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        return Fail("no font at " + file.string() + " (install fonts-dejavu-core)");
    atlas->face_ = face;
    FT_Set_Pixel_Sizes(face, 0, kPixelSize);
    // FreeType's metrics are in 1/64 pixel: 1856 means 29 pixels.
    atlas->ascender_ = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    glGenTextures(1, &atlas->texture_);
    glBindTexture(GL_TEXTURE_2D, atlas->texture_);
    std::vector<std::uint8_t> empty(static_cast<std::size_t>(kTextureSize) * kTextureSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kTextureSize, kTextureSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return atlas;
}

FontAtlas::~FontAtlas() {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    // The face belongs to the library, so it goes first.
    if (face_ != nullptr) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

const FontAtlas::Glyph& FontAtlas::Get(char32_t character) {
    if (auto it = glyphs_.find(character); it != glyphs_.end()) return it->second;
    // Inserted before loading, so a character that fails to load is cached too and not tried
    // again.
    Glyph& glyph = glyphs_[character];
    auto face = static_cast<FT_Face>(face_);
    if (FT_Load_Char(face, character, FT_LOAD_RENDER) != 0) return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    glyph.bearing = Vector2(static_cast<float>(face->glyph->bitmap_left), static_cast<float>(face->glyph->bitmap_top));
    // A space ends here: it has an advance but no pixels.
    if (w == 0 || h == 0) return glyph;
    if (penX_ + w + 1 > kTextureSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    // Metrics are already set, so a glyph without room still advances the text.
    if (penY_ + h + 1 > kTextureSize) return glyph;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Rows in FreeType's bitmap are pitch bytes apart, which can exceed w, so they are copied
    // tightly.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>(y * w + x)] = bitmap.buffer[y * bitmap.pitch + x];
    glBindTexture(GL_TEXTURE_2D, texture_);
    // With the default alignment of 4, a row of 5 bytes would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    const float scale = 1.0f / static_cast<float>(kTextureSize);
    glyph.uvMin = Vector2(static_cast<float>(penX_), static_cast<float>(penY_)) * scale;
    glyph.uvMax = Vector2(static_cast<float>(penX_ + w), static_cast<float>(penY_ + h)) * scale;
    glyph.size = Vector2(static_cast<float>(w), static_cast<float>(h));
    // The spare texel keeps linear filtering from picking up the neighbouring glyph.
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return glyph;
}

}  // namespace engine
