// An interface text: its string with rich-text tags, colour, font size and alignment; how many characters show
// (typing effects); and sizes measured with the fixed font metric of TextLayout, for layout and for the game.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    // Shows every character.
    static constexpr int kAllCharacters = 99999;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    // At least 0.
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool richText() const { return richText_; }
    void SetRichText(bool v);
    bool enableWordWrapping() const { return enableWordWrapping_; }
    void SetEnableWordWrapping(bool v);
    // Counted in characters after tags are read (spaces, newlines and sprites count); negative shows none.
    int maxVisibleCharacters() const { return maxVisibleCharacters_; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters_ = count; }

    const std::vector<TextGlyph>& glyphs() const;
    int characterCount() const { return static_cast<int>(glyphs().size()); }
    int visibleCharacterCount() const;
    // The text without its tags (sprites as U+FFFC), all of it or what shows.
    std::string GetParsedText() const;
    std::string visibleText() const;
    // The colour a character shows in: its colour tag's or the text's, times the text's alpha.
    Color CharacterColor(int index) const;

    // Widest line without wrapping, and height; with a width, wrapped to it (when wrapping is on).
    Vector2 GetPreferredValues() const;
    Vector2 GetPreferredValues(float width) const;
    // Lines as laid out in the node's rect.
    std::vector<TextLine> Lines() const;
    // Box of the visible characters (spaces left out) as aligned in the node's rect, in local units.
    Rect textBounds() const;
    float renderedWidth() const { return textBounds().width; }
    float renderedHeight() const { return textBounds().height; }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override { return GetPreferredValues().x; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    // Wrapped to the node's current width.
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    static void Reflect(TypeBuilder<Text>& t);

private:
    float WrapWidth() const;
    void Changed();

    std::string text_;
    float fontSize_ = 36.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool enableWordWrapping_ = true;
    int maxVisibleCharacters_ = kAllCharacters;
    mutable std::vector<TextGlyph> glyphs_;
    mutable bool parsed_ = false;
    // Layout measures the same text many times over; the last measures stay until it changes.
    mutable bool measuredUnwrapped_ = false;
    mutable Vector2 unwrapped_{0.0f};
    mutable float wrappedAt_ = -1.0f;
    mutable Vector2 wrapped_{0.0f};
    Vector2 Measure(float width) const;
};

}  // namespace engine
