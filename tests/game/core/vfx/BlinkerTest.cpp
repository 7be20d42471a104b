/*
 * Runs blinks on a small unit and reads the result back from its renderers' property blocks. The
 * fixture declares the materials, loads the unit as a template and instantiates it, and at
 * activation the blinker collects the renderers it will write to. Tests then start a blink, let
 * frames pass at 60 to the second, and compare value and colour with what the settings should give
 * by then. The part lookups go through the fixture's current unit, so a test that swaps in another
 * one redirects them as well.
 */
#include "game/core/vfx/Blinker.h"

#include <gtest/gtest.h>

#include "engine/app/Shader.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/utils/GameUtils.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// A unit with a blinking body, a blinking weapon (inactive, still collected), a plain shadow and a blinking body
// part that already carries a tint of its own.
constexpr const char* kUnit = R"({"objects": [
    {"id": 1, "name": "Unit", "components": [{"type": "Blinker"}]},
    {"id": 2, "name": "Body", "parent": 1, "components": [{"type": "SkinnedMeshRenderer", "fields": {"material": "Skin"}}]},
    {"id": 3, "name": "Weapon", "parent": 1, "active": false,
     "components": [{"type": "MeshRenderer", "fields": {"material": "Skin"}}]},
    {"id": 4, "name": "Shadow", "parent": 1, "components": [{"type": "MeshRenderer", "fields": {"material": "Shadow"}}]},
    {"id": 5, "name": "Crest", "parent": 1, "components": [{"type": "MeshRenderer", "fields": {"material": "Skin"}}]}
]})";

class BlinkerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The materials are declared before the unit is spawned, because the blinker picks its
        // renderers by what their material declares. "Shadow" lacks the blink properties and must
        // be left alone.
        engine::Shader::DeclareMaterial("Skin", {"_BlinkValue", "_BlinkColor"});
        engine::Shader::DeclareMaterial("Shadow", {"_Color"});
        valueId = engine::Shader::PropertyToID("_BlinkValue");
        colorId = engine::Shader::PropertyToID("_BlinkColor");
        tintId = engine::Shader::PropertyToID("_Tint");
        // The template is written and loaded before Spawn, which dereferences it. It is kept so
        // that a test can spawn a second unit.
        Write("templates/unit.json", kUnit);
        auto loaded = engine::Assets::LoadTemplate("templates/unit.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        unitTemplate = *loaded;
        unit = Spawn();
        ASSERT_NE(unit, nullptr);
    }

    // The crest's own tint is set before the blinker first collects, as authored content would have it.
    Blinker* Spawn() {
        engine::SceneObject* root = engine::Instantiate(*unitTemplate);
        return root != nullptr ? root->GetComponent<Blinker>() : nullptr;
    }
    engine::Renderer* Part(const char* name) const {
        // The argument true includes inactive children; without it neither the weapon nor any part
        // of a sleeping unit would be found. An unknown name gives null, which the callers do not
        // expect, so names must match the unit's text.
        for (engine::Renderer* r : unit->sceneObject().GetComponentsInChildren<engine::Renderer>(true))
            if (r->sceneObject().name() == name) return r;
        return nullptr;
    }
    float BlinkValue(const char* name) const {
        engine::MaterialPropertyBlock block;
        Part(name)->GetPropertyBlock(block);
        return block.GetFloat(valueId);
    }
    // The curve is a straight line from 0 to 1, so the blink value equals the share of the current
    // loop that has passed. Loops alternate in direction: with a duration of 0.5 and 2 loops the
    // value climbs for half a second and falls for another. A count of -1 never ends.
    static BlinkSettings Linear(float duration, int loops, engine::Color color = engine::Color{1, 0, 0, 1}) {
        BlinkSettings s;
        s.color = color;
        s.duration = duration;
        s.loopCount = loops;
        s.curve = engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
        return s;
    }

    engine::Template* unitTemplate = nullptr;
    Blinker* unit = nullptr;
    int valueId = 0;
    int colorId = 0;
    int tintId = 0;
};

TEST_F(BlinkerTest, OnlyRenderersWhoseMaterialCanBlinkAreCollectedInactiveOnesIncluded) {
    std::vector<std::string> names;
    for (const auto& r : unit->Renderers())
        names.push_back(r->sceneObject().name());
    // The names are compared in order, so the renderers have to be collected in the order of the
    // hierarchy.
    EXPECT_EQ(names, (std::vector<std::string>{"Body", "Weapon", "Crest"}));
}

TEST_F(BlinkerTest, ABlinkWritesValueAndColourAndEndsBackOnEachRenderersOwnBlock) {
    // A crest tinted before the blinker collected (an inactive unit collects at its first activation): its tint is
    // what it gets back.
    std::string text = kUnit;
    // The 16 is the length of the text being replaced, so the two have to change together. The
    // unit then starts inactive, which leaves time to tint the crest before the blinker collects.
    text.replace(text.find(R"("name": "Unit", )"), 16, R"("name": "Unit", "active": false, )");
    Write("templates/sleeping.json", text);
    auto sleeping = engine::Assets::LoadTemplate("templates/sleeping.json");
    ASSERT_TRUE(sleeping) << sleeping.error().message;
    engine::SceneObject* root = engine::Instantiate(**sleeping);
    // From here Part and BlinkValue read the sleeping unit instead of the one from SetUp.
    unit = root->GetComponent<Blinker>();
    engine::MaterialPropertyBlock tint;
    tint.SetFloat(tintId, 0.5f);
    Part("Crest")->SetPropertyBlock(&tint);
    root->SetActive(true);  // first activation: the blinker collects now

    const BlinkSettings settings = Linear(0.5f, 2, engine::Color{0, 1, 0, 1});
    unit->Blink(&settings);
    // 15 frames are 0.25 s, half of the first loop of 0.5 s, so the value is near 0.5.
    Frames(15);  // a quarter second up
    EXPECT_NEAR(BlinkValue("Body"), 0.5f, 0.05f);
    engine::MaterialPropertyBlock crest;
    Part("Crest")->GetPropertyBlock(crest);
    EXPECT_EQ(crest.GetColor(colorId), (engine::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(crest.GetFloat(tintId), 0.5f);  // blinking keeps what else the block holds
    EXPECT_FALSE(Part("Shadow")->HasPropertyBlock());
    // Both loops take 1 s, or 60 frames. With the 15 before, 65 have run, so the blink is over.
    Frames(50);  // up and back down: done
    EXPECT_FALSE(unit->IsBlinking());
    EXPECT_FALSE(Part("Body")->HasPropertyBlock());
    Part("Crest")->GetPropertyBlock(crest);
    // The whole block is compared, so besides the tint being back, no blink value or colour may be
    // left in it.
    EXPECT_EQ(crest, tint);
}

TEST_F(BlinkerTest, ABlinkRunsWhileTheGameIsPaused) {
    const BlinkSettings settings = Linear(0.2f, 1);
    // At time scale 0 game time stands still, so the blink can only advance on unscaled time. The
    // 0.2 s loop takes 12 frames: 6 bring it about half way up, 16 are past its end.
    engine::Time::SetTimeScale(0.0f);
    unit->Blink(&settings);
    Frames(6);
    EXPECT_GT(BlinkValue("Body"), 0.3f);
    Frames(10);
    EXPECT_FALSE(unit->IsBlinking());
    // The scale is global and is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(BlinkerTest, AnEndlessBlinkIgnoresLaterBlinksUntilItIsCleared) {
    const BlinkSettings forever = Linear(0.5f, -1, engine::Color{0, 0, 1, 1});
    unit->Blink(&forever);
    Frames(10);
    const BlinkSettings red = Linear(0.1f, 1);
    unit->Blink(&red);
    // The red blink of 0.1 s would be over after 6 frames. Still blinking in blue after 100 shows
    // that it neither replaced the endless one nor was queued behind it.
    Frames(100);
    EXPECT_TRUE(unit->IsBlinking());
    engine::MaterialPropertyBlock body;
    Part("Body")->GetPropertyBlock(body);
    EXPECT_EQ(body.GetColor(colorId), (engine::Color{0, 0, 1, 1}));

    unit->ClearBlink();
    EXPECT_FALSE(unit->IsBlinking());
    EXPECT_FALSE(Part("Body")->HasPropertyBlock());
}

TEST_F(BlinkerTest, ASecondBlinkCutsTheFirstWithoutAResetAndRunsFromItsStart) {
    const BlinkSettings first = Linear(0.5f, 2);
    unit->Blink(&first);
    // 0.4 s of a 0.5 s loop is a value of about 0.8.
    Frames(24);  // 0.4 s: near the top
    EXPECT_GT(BlinkValue("Body"), 0.7f);
    const BlinkSettings second = Linear(0.5f, 2, engine::Color{1, 1, 0, 1});
    unit->Blink(&second);
    // Not reset between the two: the block is still the first blink's until the second writes.
    EXPECT_TRUE(Part("Body")->HasPropertyBlock());
    // 3 frames are 0.05 s, a tenth of the new loop, so the value is about 0.1. Had the second
    // blink gone on from the first one's time, it would be near 0.9.
    Frames(3);
    EXPECT_LT(BlinkValue("Body"), 0.2f);
    engine::MaterialPropertyBlock body;
    Part("Body")->GetPropertyBlock(body);
    EXPECT_EQ(body.GetColor(colorId), (engine::Color{1, 1, 0, 1}));
}

TEST_F(BlinkerTest, BlinkWithoutSettingsUsesTheDefaultPresetOfTheDatabase) {
    // The database is written before the resources that refer to it are loaded. The unit was
    // spawned in SetUp, before these services started, so the preset has to be looked up when
    // Blink is called.
    Write("assets/blinks.json", R"({"type": "BlinkSettingsDatabase", "fields": {"_blinkSettings": {
        "Default": {"color": {"r": 0, "g": 0, "b": 0, "a": 1}, "loopCount": 1, "duration": 1}}}})");
    auto* resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
        "_blinkSettings": {"asset": "assets/blinks.json"}}})");
    ASSERT_NE(resources, nullptr);
    StartGameServices(resources);
    unit->Blink();
    // 30 frames are half of the preset's second.
    Frames(30);
    EXPECT_TRUE(unit->IsBlinking());  // one second long, as the preset says
    engine::MaterialPropertyBlock body;
    Part("Body")->GetPropertyBlock(body);
    EXPECT_EQ(body.GetColor(colorId), engine::Color::Black());
}

TEST_F(BlinkerTest, TryToBlinkStartsEveryActiveBlinkerUnderTheTransform) {
    engine::SceneObject* group = engine::SceneObject::Create("Group");
    Blinker* sleeping = Spawn();
    unit->transform().SetParent(&group->transform());
    sleeping->transform().SetParent(&group->transform());
    // The second unit is spawned active and put to sleep only now, so being inactive is all that
    // sets it apart from the first.
    sleeping->sceneObject().SetActive(false);
    const BlinkSettings settings = Linear(0.5f, 1);
    GameUtils::TryToBlink(&group->transform(), &settings);
    // No frame runs in between: a blinker counts as blinking from the call itself.
    EXPECT_TRUE(unit->IsBlinking());
    EXPECT_FALSE(sleeping->IsBlinking());
    GameUtils::TryToBlink(nullptr, &settings);  // harmless
}

}  // namespace
}  // namespace vexa::test
