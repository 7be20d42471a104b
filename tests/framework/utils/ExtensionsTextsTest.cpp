/*
 * Checks the text, colour, vector, clipboard and key helpers of Extensions against literal inputs
 * and results. The clipboard and the current keyboard are reached through static calls, so the
 * tests share them, and the fixture resets process state on both sides of each test. The key test
 * installs a scripted keyboard and edits its sets between calls to act out presses.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/utils/Clipboard.h"
#include "framework/utils/Extensions.h"
#include "framework/utils/Keyboard.h"

namespace vexa {
namespace {

class ExtensionsTextsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

TEST_F(ExtensionsTextsTest, SplitToIntParsesEveryPartOrFailsTheWholeCall) {
    // Blanks around a part and a leading plus are accepted, and both ends of the int range are
    // still valid.
    const std::pair<const char*, std::vector<int>> good[] = {
        {"10,20,30", {10, 20, 30}},
        {" 1 , -2,+3 ", {1, -2, 3}},
        {"\t7\n", {7}},
        {"2147483647,-2147483648", {INT_MAX, INT_MIN}},
    };
    for (const auto& [text, expected] : good)
        EXPECT_EQ(Extensions::SplitToInt(text), expected) << text;
    EXPECT_EQ(Extensions::SplitToInt("4;5", ';'), (std::vector<int>{4, 5}));

    // An empty part is an error, so "" does not give an empty list and "10," does not give just
    // 10. Trimming reaches only the ends of a part, which is why "1 2" fails, and 2147483648 is
    // one more than INT_MAX.
    const char* bad[] = {"10,,30", "", "10,", "1.5", "x", "12a", "--1", "+", "2147483648", "99999999999999999999",
                         "1 2"};
    for (const char* text : bad) {
        EXPECT_THROW(Extensions::SplitToInt(text), std::invalid_argument) << text;
        EXPECT_FALSE(Extensions::TrySplitToInt(text).has_value()) << text;
    }
    const auto failed = Extensions::TrySplitToInt("10,abc,30");
    ASSERT_FALSE(failed.has_value());
    EXPECT_NE(failed.error().message.find("\"abc\""), std::string::npos) << "names the part that failed";
}

TEST_F(ExtensionsTextsTest, SplitPascalCaseSplitsBeforeCapitalsThatFollowOtherCharacters) {
    // A capital gets a separator only if the character before it is not a capital: in "AIPower"
    // the P follows I, so nothing is split. A space counts as such a character too, so "already
    // Split" ends up with two spaces. The first letter is raised in passing.
    const std::pair<const char*, const char*> cases[] = {
        {"playerStatType", "Player Stat Type"},
        {"AIPower", "AIPower"},
        {"BuildingLevel", "Building Level"},
        {"x", "X"},
        {"", ""},
        {"level2Boss", "Level2 Boss"},
        {"already Split", "Already  Split"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(Extensions::SplitPascalCase(input), expected) << input;
    EXPECT_EQ(Extensions::SplitPascalCase("fooBar", '_'), "Foo_Bar");
}

TEST_F(ExtensionsTextsTest, ToColorReadsHtmlColours) {
    // In the short forms each digit stands for a doubled pair: #F80 is FF 88 00, so green is 0x88
    // = 136 out of 255. Without alpha digits the alpha is 1.
    const std::pair<const char*, engine::Color> cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
        {"#F80", {1, 136 / 255.0f, 0, 1}},
        {"#F808", {1, 136 / 255.0f, 0, 136 / 255.0f}},
        {"yellow", {1, 1, 0, 1}},
        {"Red", {1, 0, 0, 1}},
        // Texts that do not parse give clear black.
        {"#12345", {}},
        {"#GG0000", {}},
        {"notacolour", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        const engine::Color c = Extensions::ToColor(text);
        EXPECT_FLOAT_EQ(c.r, expected.r) << text;
        EXPECT_FLOAT_EQ(c.g, expected.g) << text;
        EXPECT_FLOAT_EQ(c.b, expected.b) << text;
        EXPECT_FLOAT_EQ(c.a, expected.a) << text;
    }
}

TEST_F(ExtensionsTextsTest, ColourAndVectorEditsReturnNewValues) {
    EXPECT_EQ(Extensions::AddColor("Gold", "#FFEF67"), "<color=#FFEF67>Gold</color>");
    EXPECT_EQ(Extensions::SetA({0.1f, 0.2f, 0.3f, 1}, 0.5f), (engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
    // 0.5 to the power 2.2 is about 0.2176, so this is a plain power curve; the piecewise sRGB
    // curve would give about 0.2140 and miss the tolerance.
    const engine::Color g = Extensions::LinearToGamma({0.5f, 1, 0, 0.25f});
    EXPECT_NEAR(g.r, 0.2176f, 1e-4f);
    EXPECT_FLOAT_EQ(g.g, 1);
    EXPECT_FLOAT_EQ(g.a, 0.25f) << "alpha unchanged";

    // The angle is in degrees. The cosine of a float quarter turn is not exactly zero, hence the
    // tolerance.
    const engine::Vector2 r = Extensions::RotateBy({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f) << "counter-clockwise";
    EXPECT_EQ(Extensions::SetY(engine::Vector3(1, 2, 3), 0), engine::Vector3(1, 0, 3));
    EXPECT_EQ(Extensions::AddX(engine::Vector2(1, 2), 3), engine::Vector2(4, 2));
    EXPECT_EQ(Extensions::Add(engine::Vector3(1, 2, 3), 1, 1, 1), engine::Vector3(2, 3, 4));
}

TEST_F(ExtensionsTextsTest, CopyToClipboardReplacesTheClipboardText) {
    Extensions::CopyToClipboard("first");
    Extensions::CopyToClipboard("second");
    EXPECT_EQ(Clipboard::text(), "second");
}

// Answers from two sets that the test fills by hand. They are independent: a key put in `down` is
// not held until it is put in `held` as well.
class ScriptedKeyboard : public IKeyboard {
public:
    // The key is copied into a string because a std::set with the default ordering cannot be
    // searched by string_view.
    bool GetKey(std::string_view key) const override { return held.count(std::string(key)) > 0; }
    bool GetKeyDown(std::string_view key) const override { return down.count(std::string(key)) > 0; }
    std::set<std::string> held, down;
};

TEST_F(ExtensionsTextsTest, DownIsSuppressedByLeftShiftUnlessIgnored) {
    // The test keeps its own pointer, so later edits to the sets reach the keyboard that is
    // already installed.
    auto keyboard = std::make_shared<ScriptedKeyboard>();
    Keyboard::Set(keyboard);
    keyboard->down = {"r"};
    keyboard->held = {"r"};
    EXPECT_TRUE(Extensions::Down("r"));
    EXPECT_TRUE(Extensions::Hold("r"));
    EXPECT_FALSE(Extensions::Down("s"));

    // "r" is still in `down`, so the false below comes from the shift key alone; the second
    // argument switches that check off.
    keyboard->held.insert("left shift");
    EXPECT_FALSE(Extensions::Down("r"));
    EXPECT_TRUE(Extensions::Down("r", true));

    // The scripted sets still contain "r", so a false here shows that the scripted keyboard is no
    // longer the one asked.
    Keyboard::Set(nullptr);
    EXPECT_FALSE(Extensions::Hold("r")) << "the headless keyboard holds nothing";
}

}  // namespace
}  // namespace vexa
