// A minion's characteristic line on the game's own interface: it writes its level as a plain number, and a tap on its
// button (bound by name in its template) says "LOCKED" where the line stands.
#include "game/ui/squad/UIInfoMinionCharacteristicsItem.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/VexaUIManager.h"
#include "tests/game/ui/info/InfoFixture.h"

namespace vexa::test {
namespace {

class UIInfoMinionCharacteristicsItemTest : public InfoFixture {
protected:
    // A line as a template lays it out: the button calls the line's OnClick, the level text is a child.
    UIInfoMinionCharacteristicsItem* MakeLine(bool withText = true) {
        // Templates are kept by path: one path per kind of line.
        const std::string path = withText ? "templates/characteristic.json" : "templates/characteristic-bare.json";
        Write(path, std::string(R"({"objects": [
            {"id": 1, "name": "Characteristic", "rect": {}, "components": [
                {"type": "Image"},
                {"type": "Button", "fields": {"onClick": [
                    {"object": 1, "component": "UIInfoMinionCharacteristicsItem", "method": "OnClick"}]}},
                {"type": "UIInfoMinionCharacteristicsItem", "fields": {"_levelText": )") +
                        (withText ? R"({"object": 2, "component": "Text"})" : "null") +
                        R"(}}]},
            {"id": 2, "name": "Level", "parent": 1, "rect": {}, "components": [{"type": "Text"}]}]})");
        auto tmpl = engine::Assets::LoadTemplate(path);
        EXPECT_TRUE(tmpl) << tmpl.error().message;
        if (!tmpl) return nullptr;
        engine::SceneObject* line = engine::Instantiate(**tmpl, &game->transform());
        return line != nullptr ? line->GetComponent<UIInfoMinionCharacteristicsItem>() : nullptr;
    }
    static const engine::Text& LevelText(UIInfoMinionCharacteristicsItem& line) {
        return *line.transform().Find("Level")->sceneObject().GetComponent<engine::Text>();
    }
};

TEST_F(UIInfoMinionCharacteristicsItemTest, TheLevelIsWrittenAsAPlainNumberAndTheStateChangesNothing) {
    UIInfoMinionCharacteristicsItem* line = MakeLine();
    ASSERT_NE(line, nullptr);
    struct Case {
        int level;
        const char* text;
    } cases[] = {{1, "1"}, {0, "0"}, {12, "12"}, {1000, "1000"}, {-1, "-1"}};
    for (const Case& c : cases) {
        line->SetLevel(c.level);
        EXPECT_EQ(LevelText(*line).text(), c.text);
        line->SetState(3);
        EXPECT_EQ(LevelText(*line).text(), c.text);
    }
    UIInfoMinionCharacteristicsItem* bare = MakeLine(false);
    ASSERT_NE(bare, nullptr);
    bare->SetLevel(5);
    EXPECT_EQ(LevelText(*bare).text(), "");
}

TEST_F(UIInfoMinionCharacteristicsItemTest, ATapSaysLockedWhereTheLineStandsAndTheTextGoesAgain) {
    UIInfoMinionCharacteristicsItem* line = MakeLine();
    ASSERT_NE(line, nullptr);
    line->transform().SetPosition({120.0f, 340.0f, 0.0f});
    ASSERT_TRUE(line->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(FloatingTexts("LOCKED"), 1);
    const engine::Text* said = nullptr;
    for (const engine::Text* shown : engine::FindObjectsOfType<engine::Text>())
        if (shown->text() == "LOCKED") said = shown;
    ASSERT_NE(said, nullptr);
    EXPECT_FLOAT_EQ(said->transform().position().x, 120.0f);
    EXPECT_FLOAT_EQ(said->transform().position().y, 340.0f);
    const float startY = said->transform().localPosition().y;

    // It rises 150 over its second and is still there near the end of it; then it fades and goes.
    Frames(57);
    EXPECT_EQ(FloatingTexts("LOCKED"), 1);
    EXPECT_NEAR(said->transform().localPosition().y - startY, 150.0f, 2.0f);
    EXPECT_FLOAT_EQ(said->transform().position().x, 120.0f);
    Frames(30);
    EXPECT_EQ(FloatingTexts("LOCKED"), 0);

    // Each tap says it again.
    ASSERT_TRUE(line->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(line->GetComponent<engine::Button>()->Click());
    Frames(1);
    EXPECT_EQ(FloatingTexts("LOCKED"), 2);
}

TEST_F(UIInfoMinionCharacteristicsItemTest, WithoutFloatingTextsATapIsQuiet) {
    UIInfoMinionCharacteristicsItem* line = MakeLine();
    ASSERT_NE(line, nullptr);
    services->floatingUi = nullptr;
    const auto before = Logged(engine::LogType::Error).size();
    ASSERT_TRUE(line->GetComponent<engine::Button>()->Click());
    Frames(1);
    EXPECT_EQ(FloatingTexts("LOCKED"), 0);
    EXPECT_EQ(Logged(engine::LogType::Error).size(), before)
        << ::testing::PrintToString(Logged(engine::LogType::Error));
}

}  // namespace
}  // namespace vexa::test
