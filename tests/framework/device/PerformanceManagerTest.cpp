/*
 * Checks that the low-quality shader keyword and the content marked for one level follow the
 * quality level. The manager gathers the toggles below its root objects when it is created, then
 * reacts to the level changes made through GameQuality while it is enabled. The fixture starts at
 * the high level with its objects already in the state that level wants, so a switch to low has
 * visible work to do.
 */
#include "framework/device/PerformanceManager.h"

#include "engine/app/QualitySettings.h"
#include "engine/app/Shader.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/device/GameQuality.h"
#include "tests/framework/device/DeviceTesting.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;
using vexa::GameQuality;
using vexa::PerformanceManager;
using vexa::ToggleOnLowQuality;

bool LowKeyword() {
    return engine::Shader::IsKeywordEnabled("_LOWQUALITY");
}

// Root
//   LowOnly   (inactive, low level only)
//   HighOnly  (high level only)
//     Nested  (inactive, low level only)
// Outside     (low level only, not under a root)
class PerformanceManagerTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vexa::test::SetStrongDevice();
        GameQuality::Init(vexa::test::FixedRequirements{});

        root = SceneObject::Create("Root");
        lowOnly = AddToggle("LowOnly", &root->transform(), true, false);
        highOnly = AddToggle("HighOnly", &root->transform(), false, true);
        nested = AddToggle("Nested", &highOnly->transform(), true, false);
        outside = AddToggle("Outside", nullptr, true, false);
    }

    static SceneObject* AddToggle(const char* name, engine::Transform* parent, bool low, bool active) {
        // Made inactive so the field is set before the creation hook runs.
        SceneObject* o = SceneObject::Create(name, parent, false);
        o->AddComponent<ToggleOnLowQuality>()->enableOnLowQuality = low;
        o->SetActive(active);
        return o;
    }

    PerformanceManager* MakeManager() {
        SceneObject* o = SceneObject::Create("Performance", nullptr, false);
        auto* m = o->AddComponent<PerformanceManager>();
        // The root must be listed while the object is inactive, because activating it runs the
        // hook that gathers the toggles.
        m->rootObjects.emplace_back(&root->transform());
        o->SetActive(true);
        return m;
    }

    SceneObject* root = nullptr;
    SceneObject* lowOnly = nullptr;
    SceneObject* highOnly = nullptr;
    SceneObject* nested = nullptr;
    SceneObject* outside = nullptr;
};

TEST_F(PerformanceManagerTest, GathersEveryToggleUnderItsRootsInactiveOnesIncluded) {
    PerformanceManager* m = MakeManager();
    std::vector<SceneObject*> gathered;
    for (auto& t : m->objectsToToggle())
        gathered.push_back(&t->sceneObject());
    // Outside carries a toggle too but sits under no root, so it must not appear.
    EXPECT_EQ(gathered, (std::vector<SceneObject*>{lowOnly, highOnly, nested}));
}

TEST_F(PerformanceManagerTest, AtStartTheWeakPhoneGetsTheLowKeywordAndTheLowContent) {
    vexa::test::SetWeakDevice();
    // SetUp already ran Init for the strong device and that answer is kept for the run, so it is
    // dropped before the weak phone is judged.
    GameQuality::ResetForTests();
    GameQuality::Init(vexa::test::FixedRequirements{});
    MakeManager();
    Tick();
    EXPECT_TRUE(LowKeyword());
    EXPECT_TRUE(lowOnly->activeSelf());
    EXPECT_FALSE(highOnly->activeSelf());
    // This is the object's own flag: Nested is switched on even though its parent is now off.
    EXPECT_TRUE(nested->activeSelf());
}

TEST_F(PerformanceManagerTest, ChoosingLowAtTheHighLevelSwitchesEverythingAtOnce) {
    MakeManager();
    Tick();
    ASSERT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    ASSERT_FALSE(LowKeyword());

    // No Tick follows: the level, the store, the keyword and the objects must have changed by the
    // time this call returns.
    GameQuality::SetSuggestedQuality(0);

    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(engine::Preferences::GetInt("QUALITY_SETTINGS", -1), 0);
    EXPECT_TRUE(LowKeyword());
    EXPECT_TRUE(lowOnly->activeSelf());
    EXPECT_FALSE(highOnly->activeSelf());
    EXPECT_TRUE(nested->activeSelf());
}

TEST_F(PerformanceManagerTest, ItFollowsTheLevelOnlyWhileEnabled) {
    PerformanceManager* m = MakeManager();
    Tick();

    m->SetEnabled(false);
    GameQuality::SetSuggestedQuality(0);
    EXPECT_FALSE(LowKeyword());
    // Never activated, so nothing but the manager could have switched it on.
    EXPECT_FALSE(lowOnly->activeSelf());

    m->SetEnabled(true);
    // The level is already 0 from the choice made while disabled, so going up first gives the
    // manager a real change down to 0 to react to.
    GameQuality::SetSuggestedQuality(1);
    GameQuality::SetSuggestedQuality(0);
    EXPECT_TRUE(LowKeyword());
    EXPECT_TRUE(lowOnly->activeSelf());

    engine::Object::Destroy(&m->sceneObject());
    Tick();
    GameQuality::SetSuggestedQuality(1);
    // A manager still listening would have cleared the keyword at level 1.
    EXPECT_TRUE(LowKeyword());
}

TEST_F(PerformanceManagerTest, ContentDestroyedAfterTheGatheringIsSkipped) {
    MakeManager();
    Tick();
    engine::Object::Destroy(lowOnly);
    Tick();
    GameQuality::SetSuggestedQuality(0);
    EXPECT_TRUE(LowKeyword());
    // HighOnly comes after LowOnly in the gathered list, so its switch shows that the destroyed
    // entry did not stop the walk.
    EXPECT_FALSE(highOnly->activeSelf());
}

TEST_F(PerformanceManagerTest, TheQualityComponentsCanBeNamedByContent) {
    // The names are looked up as strings, so a renamed class fails here before it breaks content
    // that refers to it.
    for (const char* name : {"PerformanceManager", "ToggleOnLowQuality", "FPSTracker"})
        EXPECT_NE(engine::TypeRegistry::Find(std::string_view(name)), nullptr) << name;
}

}  // namespace
