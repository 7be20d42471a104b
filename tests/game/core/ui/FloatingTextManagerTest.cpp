/*
 * Spawns floating texts through an interface manager and a world manager, then follows them from
 * their first frame to their return to a shared pool system. SetUp writes the templates, loads the
 * scene and keeps pointers to its parts. The tests step time in frames of 1/60 s and look at
 * position, alpha and parent on the way. At the end, Returned checks the text itself and Waiting
 * counts what lies in the pool of a template.
 */
#include "game/core/ui/FloatingTextManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/core/ui/FloatingWorldTextsManager.h"
#include "tests/support/ContentFixture.h"

namespace {

using engine::Vector3;

// Both managers of the game scene over one pool system, with a text template each and a second interface template.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Pools", "components": [{"type": "PoolSystem"}]},
    {"id": 2, "name": "Managers", "components": [
        {"type": "FloatingUITextManager",
         "fields": {"_poolSystem": {"object": 1}, "_template": {"template": "templates/UiText.json"}}},
        {"type": "FloatingWorldTextsManager",
         "fields": {"_poolSystem": {"object": 1}, "_template": {"template": "templates/WorldText.json"}}}]},
    {"id": 3, "name": "Panel", "transform": {"position": [100, 200, 0], "scale": [2, 2, 2]}}
]})";

class FloatingTextManagerTest : public vexa::test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The scene text refers to these templates by path, so they are written before it is
        // loaded.
        Write("templates/UiText.json",
              R"({"objects": [{"id": 1, "name": "UiText", "rect": {}, "components": [{"type": "Text"}]}]})");
        Write("templates/BigUiText.json", R"({"objects": [{"id": 1, "name": "BigUiText", "rect": {},
              "components": [{"type": "Text", "fields": {"fontSize": 80}}]}]})");
        Write("templates/WorldText.json",
              R"({"objects": [{"id": 1, "name": "WorldText", "components": [{"type": "WorldText"}]}]})");
        auto op = LoadScene("Game", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        // The indices follow the order of the objects in the scene text: pools, managers, panel.
        auto roots = op->scene()->GetRootObjects();
        pools = roots[0]->GetComponent<vexa::PoolSystem>();
        ui = roots[1]->GetComponent<vexa::FloatingUITextManager>();
        world = roots[1]->GetComponent<vexa::FloatingWorldTextsManager>();
        panel = &roots[2]->transform();
    }
    // Gives the number of inactive texts in the template's pool, or -1 if no pool exists for it,
    // which differs from an existing pool with nothing waiting.
    template <class T>
    int Waiting(const char* templatePath) {
        auto t = engine::Assets::LoadTemplate(templatePath);
        // Pools are looked up by the template's root object, so the count depends on this load
        // giving the same template that the manager spawned from.
        auto* pool = pools->GetPool<T>(t.value()->root());
        return pool != nullptr ? static_cast<int>(pool->inactiveObjects.size()) : -1;
    }
    // Both conditions are needed: a text that is merely hidden but still sits under the panel has
    // not gone back.
    static bool Returned(const engine::Text& text, const vexa::PoolSystem& pools) {
        return !text.sceneObject().activeSelf() && text.transform().parent() == &pools.transform();
    }

    vexa::PoolSystem* pools = nullptr;
    vexa::FloatingUITextManager* ui = nullptr;
    vexa::FloatingWorldTextsManager* world = nullptr;
    engine::Transform* panel = nullptr;
};

TEST_F(FloatingTextManagerTest, AnInterfaceTextRisesHoldsFadesAndGoesBackEvenWhilePaused) {
    // A pausing panel holds the time scale at 0; refusals shown over it must still play out.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        engine::Text* text = ui->Spawn("Not enough energy", panel, Vector3(110, 220, 0), 150.0f, 1.0f);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "Not enough energy");
        EXPECT_EQ(text->transform().parent(), panel);
        EXPECT_EQ(text->transform().position(), Vector3(110, 220, 0));
        // The panel sits at (100, 200) with scale 2, so world y 220 is local y (220 - 200) / 2 =
        // 10. The rise of 150 is in local units and ends at 160.
        const float startY = text->transform().localPosition().y;
        Frames(41);  // 0.68 s
        // Still opaque at 0.68 s and partly clear at 0.85 s: the fade belongs to the last part of
        // the one-second life.
        EXPECT_EQ(text->alpha(), 1.0f);
        EXPECT_GT(text->transform().localPosition().y, startY);
        Frames(10);  // 0.85 s
        EXPECT_GT(text->alpha(), 0.0f);
        EXPECT_LT(text->alpha(), 1.0f);
        EXPECT_TRUE(text->sceneObject().activeSelf());
        Frames(10);  // 1.02 s
        EXPECT_TRUE(Returned(*text, *pools));
        // The text now hangs under the pool system, yet its local y is still the end of the rise,
        // so going back does not reset it.
        EXPECT_FLOAT_EQ(text->transform().localPosition().y, startY + 150.0f);
        // Also 1 on the second pass, since that spawn took the waiting text out and put it back
        // instead of adding another.
        EXPECT_EQ(Waiting<engine::Text>("templates/UiText.json"), 1);
    }
}

TEST_F(FloatingTextManagerTest, AWorldTextKeepsItsColourAndStaysOnScaledTime) {
    // The colour starts at alpha 0.5, so the fade runs down from 0.5 rather than from 1.
    engine::WorldText* text = world->Spawn("-12", engine::Color{1.0f, 0.2f, 0.1f, 0.5f}, Vector3(0, 3, 0), 2.0f, 2.0f);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->transform().localScale(), Vector3(1.0f));
    Frames(100);  // 1.67 s
    EXPECT_EQ(text->color(), (engine::Color{1.0f, 0.2f, 0.1f, 0.5f}));
    Frames(10);  // 1.83 s
    EXPECT_LT(text->alpha(), 0.5f);
    EXPECT_EQ(text->color().r, 1.0f);
    EXPECT_EQ(text->color().g, 0.2f);
    EXPECT_EQ(text->color().b, 0.1f);
    // Combat texts stand still with the game.
    engine::Time::SetTimeScale(0.0f);
    // 110 frames have run, or 1.83 s of the 2 s life. Another 60 would end it if they counted;
    // after these, 12 scaled frames bring it to 2.03 s.
    Frames(60);
    EXPECT_TRUE(text->sceneObject().activeSelf());
    engine::Time::SetTimeScale(1.0f);
    Frames(12);
    EXPECT_TRUE(Returned(*text, *pools));
    // Start height 3 plus a rise of 2.
    EXPECT_FLOAT_EQ(text->transform().localPosition().y, 5.0f);
}

TEST_F(FloatingTextManagerTest, ACustomTextGoesBackToThePoolOfItsOwnTemplate) {
    auto big = engine::Assets::LoadTemplate("templates/BigUiText.json");
    ASSERT_TRUE(big) << big.error().message;
    engine::Text* text = ui->CustomSpawn(*big, "Locked", 60.0f, 1.0f);
    ASSERT_NE(text, nullptr);
    // Size 80 is set in the big template alone, so the text came from there and not from the
    // manager's own template.
    EXPECT_EQ(text->fontSize(), 80.0f);
    Frames(62);
    EXPECT_TRUE(Returned(*text, *pools));
    EXPECT_EQ(Waiting<engine::Text>("templates/BigUiText.json"), 1);
    EXPECT_EQ(Waiting<engine::Text>("templates/UiText.json"), -1);  // never spawned, so no pool
}

TEST_F(FloatingTextManagerTest, AnimatingAgainDropsTheOldAnimationSoOnlyTheNewestReturnsIt) {
    auto original = engine::Assets::LoadTemplate("templates/UiText.json");
    engine::Text* text = ui->Spawn("No ad", Vector3(0, 0, 0), 150.0f, 1.0f);
    ASSERT_NE(text, nullptr);
    Frames(30);
    // The first animation is 0.5 s in. The new one starts its second from here, so it ends about 1
    // s after this call.
    ui->Animate(*text, **original, 150.0f, 1.0f);
    Frames(31);  // 1.02 s after the first spawn
    EXPECT_TRUE(text->sceneObject().activeSelf());
    // The first animation would be over by now. The new one is 0.52 s in and has not begun to
    // fade.
    EXPECT_EQ(text->alpha(), 1.0f);
    Frames(30);
    EXPECT_TRUE(Returned(*text, *pools));
    // One waiting text, not two: the dropped animation did not return it a second time.
    EXPECT_EQ(Waiting<engine::Text>("templates/UiText.json"), 1);
}

}  // namespace
