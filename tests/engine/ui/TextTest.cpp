#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/WorldText.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::RichText;
using engine::Text;
using engine::Vector2;

struct StripCase {
    const char* name;
    const char* text;
    const char* parsed;
};

TEST(RichTextTest, StripsTheTagsItKnowsAndKeepsEverythingElse) {
    // Tags that are unknown, malformed or unclosed stay in the output as plain characters.
    // Literals are split after a hex escape because a following b or 5 is itself a hex digit and
    // would be read as part of the escape.
    const StripCase cases[] = {
        {"plain", "plain", "plain"},
        {"colour", "<color=#FF0000>red</color> text", "red text"},
        {"named colour in quotes", "<color=\"white\">w</color>", "w"},
        {"size", "<size=80>big</size>", "big"},
        {"styles", "<b>bold</b> <i>it</i>", "bold it"},
        {"sprite", "a<sprite=3>b",
         "a\xEF\xBF\xBC"
         "b"},
        {"named sprite", "<sprite name=\"coin\">5",
         "\xEF\xBF\xBC"
         "5"},
        {"line break", "x<br>y", "x\ny"},
        {"unknown tag", "<wave>x</wave>", "<wave>x</wave>"},
        {"bad colour", "<color=nothex>x", "<color=nothex>x"},
        {"bad size", "<size=big>x", "<size=big>x"},
        {"less than", "1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"unclosed", "a <color=#0F0 b", "a <color=#0F0 b"},
        {"utf-8", "\xD0\x9F\xD1\x80\xD0\xB8", "\xD0\x9F\xD1\x80\xD0\xB8"},
        {"malformed utf-8",
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::StripTags(c.text), c.parsed) << c.name;
    }
}

TEST(RichTextTest, ColourSizeAndSpriteTagsNestAndApplyToTheirCharacters) {
    const auto glyphs = RichText::Parse(
        "<color=red>a<color=#00FF0080>b</color>c</color>d<size=80>e<size=50%>f</size>g</size>h<sprite index=2>", 40.0f);
    // Eight letters and one sprite. Stops the test on a mismatch, since the lines below index up
    // to 8.
    ASSERT_EQ(glyphs.size(), 9u);
    EXPECT_TRUE(glyphs[0].tinted);
    EXPECT_EQ(glyphs[0].tint, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(glyphs[1].tint, (engine::Color{0, 1, 0, 128.0f / 255.0f}));
    // Closing the inner colour returns to the outer red, not to untinted.
    EXPECT_EQ(glyphs[2].tint, (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(glyphs[3].tinted);
    // A percentage is taken from the base size and not from the enclosing tag: f is 50% of 40 =
    // 20, though it sits inside a size of 80. Closing that tag brings g back to 80.
    const float sizes[] = {40, 40, 40, 40, 80, 20, 80, 40, 40};
    for (size_t i = 0; i < glyphs.size(); ++i)
        EXPECT_FLOAT_EQ(glyphs[i].size, sizes[i]) << i;
    EXPECT_TRUE(glyphs[8].isSprite());
    EXPECT_EQ(glyphs[8].spriteIndex, 2);
    // Without rich text the tags are characters.
    EXPECT_EQ(RichText::Parse("<b>x</b>", 10.0f, false).size(), 8u);
}

class TextTest : public vexa::test::ui::UiFixture {
protected:
    // The label has no parent and no canvas; its size delta alone gives the rect its size.
    Text* MakeText(float width, float height, engine::TextAnchor alignment = engine::TextAnchor::UpperLeft) {
        engine::RectTransform* r = engine::RectTransform::Create("Label");
        r->SetSizeDelta(Vector2(width, height));
        auto* t = r->sceneObject().AddComponent<Text>();
        t->SetFontSize(20);  // 10 wide a character, 24 a line
        t->SetAlignment(alignment);
        return t;
    }
};

TEST_F(TextTest, MeasuresWithTheFixedMetric) {
    struct Case {
        const char* text;
        Vector2 size;
    };
    // Tagged characters count at their own size: two at 40 are 20 wide each, plus 10 for c, and
    // the line grows to 48. A sprite is as wide as the font size, 20. Spaces at the end of a line
    // add no width, but a final newline does open another line.
    const Case cases[] = {
        {"Hello", {50, 24}},
        {"", {0, 0}},
        {"a\nbcd", {30, 48}},
        {"<size=40>ab</size>c", {50, 48}},
        {"a<sprite=0>", {30, 24}},
        {"trailing   ", {80, 24}},
        {"<color=#FF0000>abc</color>", {30, 24}},
        {"two\n", {30, 48}},
    };
    // An empty rect, which shows that the preferred size is not limited or wrapped by the rect's
    // width.
    Text* t = MakeText(0, 0);
    for (const auto& c : cases) {
        t->SetText(c.text);
        EXPECT_EQ(t->GetPreferredValues(), c.size) << c.text;
        EXPECT_FLOAT_EQ(t->preferredWidth(), c.size.x) << c.text;
    }
}

TEST_F(TextTest, WrapsAtSpacesWithinItsWidthAndSplitsAWordTooLongForIt) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    // A line may fill the width exactly: "aaa bbb" is 70 wide and fits in 70, but not in 55. The
    // ten-letter word has no space to break at, so in 45 it is cut into 4, 4 and 2 letters.
    const Case cases[] = {
        {"aaa bbb ccc", 55, 3},
        {"aaa bbb ccc", 70, 2},
        {"aaa bbb ccc", 110, 1},
        {"abcdefghij", 45, 3},
    };
    for (const auto& c : cases) {
        Text* t = MakeText(c.width, 100);
        t->SetText(c.text);
        EXPECT_EQ(static_cast<int>(t->Lines().size()), c.lines) << c.text << " in " << c.width;
        EXPECT_FLOAT_EQ(t->preferredHeight(), 24.0f * c.lines) << c.text << " in " << c.width;
        EXPECT_LE(t->renderedWidth(), c.width) << c.text << " in " << c.width;
    }
    // Wider than its rect, 110 against 55, and still one line once wrapping is off.
    Text* unwrapped = MakeText(55, 100);
    unwrapped->SetEnableWordWrapping(false);
    unwrapped->SetText("aaa bbb ccc");
    EXPECT_EQ(unwrapped->Lines().size(), 1u);
}

TEST_F(TextTest, VisibleCharactersLimitWhatShowsAndItsBounds) {
    Text* t = MakeText(400, 100);
    t->SetText("<color=red>Hello</color> world");
    EXPECT_EQ(t->characterCount(), 11);
    EXPECT_EQ(t->GetParsedText(), "Hello world");
    struct Case {
        int visible;
        const char* shown;
        float width;
    };
    // The limit counts parsed characters, not tags. At 6 the space is part of the visible text but
    // adds no width, so the width stays 50. A negative limit shows nothing, as 0 does.
    const Case cases[] = {{engine::Text::kAllCharacters, "Hello world", 110},
                          {5, "Hello", 50},
                          {6, "Hello ", 50},
                          {0, "", 0},
                          {-3, "", 0}};
    for (const auto& c : cases) {
        t->SetMaxVisibleCharacters(c.visible);
        EXPECT_EQ(t->visibleText(), c.shown) << c.visible;
        EXPECT_FLOAT_EQ(t->renderedWidth(), c.width) << c.visible;
    }
    // The last case left nothing visible, yet colours can still be read. Indices count parsed
    // characters, so 7 falls in the untagged "world".
    EXPECT_EQ(t->CharacterColor(0), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(t->CharacterColor(7), engine::Color::White());
}

TEST_F(TextTest, BoundsFollowTheAlignmentInTheRect) {
    struct Case {
        engine::TextAnchor alignment;
        engine::Rect bounds;
    };
    // A 200 x 100 rect about its centre; "abcd" is 40 x 24.
    const Case cases[] = {
        {engine::TextAnchor::MiddleCenter, {-20, -12, 40, 24}},
        {engine::TextAnchor::UpperLeft, {-100, 26, 40, 24}},
        {engine::TextAnchor::LowerRight, {60, -50, 40, 24}},
    };
    for (const auto& c : cases) {
        Text* t = MakeText(200, 100, c.alignment);
        t->SetText("abcd");
        EXPECT_EQ(t->textBounds(), c.bounds) << static_cast<int>(c.alignment);
    }
}

// placeholder
TEST_F(TextTest, WorldTextBoundsAreInWorldUnits) {
    auto* o = engine::SceneObject::Create("Ticker");
    o->transform().SetPosition(engine::Vector3(5, 0, 0));
    o->transform().SetLocalScale(engine::Vector3(0.1f));
    auto* t = o->AddComponent<engine::WorldText>();
    t->SetFontSize(20);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetText("abcd");
    EXPECT_FALSE(t->raycastTarget());
    // The text is 40 x 24 in its own units; the scale of 0.1 makes that 4 x 2.4 in the world,
    // centred on the object at x 5.
    const engine::Bounds b = t->bounds();
    EXPECT_NEAR(b.size().x, 4.0f, 1e-5f);
    EXPECT_NEAR(b.size().y, 2.4f, 1e-5f);
    EXPECT_NEAR(b.center.x, 5.0f, 1e-5f);
}

}  // namespace
