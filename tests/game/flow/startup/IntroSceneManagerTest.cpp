// The shipped intro scene: the cinematic plays for its length, the intro is stored as shown the moment it starts (so
// a game closed during it starts in the game scene next time), and its end loads the game scene once.
#include "game/flow/startup/IntroSceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/CoreServices.h"
#include "framework/core/SceneLoader.h"
#include "framework/save/Save.h"
#include "game/core/save/GeneralSave.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/FakePublisher.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

// Runs the real intro scene against a memory store, with an empty scene in place of the game. What
// counts is the saved flag, the number of times the game scene loads and the moment each of them
// happens.
class IntroSceneManagerTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The store is opened before the saves are reset, so the records are read from an empty
        // store and the intro begins as not yet shown.
        ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
        Save::ResetSave();
        auto publisher = std::make_shared<FakePublisher>();
        publisher->initialized = true;
        CoreServices::SetPublisher(publisher);
        // An empty scene is enough, because the tests only ask whether and how often it is loaded.
        Write("scenes/__GameManager.json", R"({"objects": []})");
        engine::SceneObject::Create("SceneLoader")->AddComponent<SceneLoader>();
        // Only loads of the game scene are counted; the intro's own load raises the same event and
        // is left out by its name.
        loads_ = engine::SceneManager::sceneLoaded.Subscribe([this](engine::Scene* scene, engine::LoadSceneMode) {
            if (scene != nullptr && scene->name() == "__GameManager") ++gameSceneLoads;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is released first; a scene loaded during the
        // rest of the clean-up must not reach it.
        loads_.Reset();
        CoreServices::SetPublisher(nullptr);
        SceneLoader::ResetForTests();
        Save::ResetSave();
        ContentFixture::TearDown();
    }
    // Loads the intro scene (the shipped one unless `text` is given) as the start-up scene does.
    void StartIntro(const std::string& text = "") {
        if (text.empty()) {
            CopyGameContent("scenes/__IntroCinematic.json");
        } else {
            Write("scenes/__IntroCinematic.json", text);
        }
        // Both scenes have to be on the build list before the first load, as the intro goes on to
        // load the second one by itself.
        engine::SceneManager::SetBuildList({"__IntroCinematic", "__GameManager"});
        engine::SceneManager::LoadSceneAsync("__IntroCinematic", engine::LoadSceneMode::Single);
        // The load is asynchronous, so the scene counts as ready once its manager can be found. A
        // failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(PollUntil(
            "the intro scene", [] { return Manager() != nullptr; }, Poll::Frames(30)));
    }
    // Searches the scene's root objects only, and afresh on each call, because the manager goes
    // away with the intro scene. It returns null before the intro has loaded and after it has
    // gone.
    static IntroSceneManager* Manager() {
        engine::Scene* intro = engine::SceneManager::GetSceneByName("__IntroCinematic");
        if (intro == nullptr) return nullptr;
        for (engine::SceneObject* root : intro->GetRootObjects())
            if (auto* manager = root->GetComponent<IntroSceneManager>()) return manager;
        return nullptr;
    }
    static bool InGameScene() {
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active != nullptr && active->name() == "__GameManager";
    }

    int gameSceneLoads = 0;

private:
    // Keeps the load handler registered for as long as the test runs.
    engine::Subscription loads_;
};

TEST_F(IntroSceneManagerTest, TheShippedIntroPlaysItsLengthThenLoadsTheGameSceneOnce) {
    StartIntro();
    Frames(2);
    EXPECT_TRUE(Save::Instance().GetData<GeneralSave>()->IntroShown());
    // Read from the store's text and not from the save object, as a flag set only in memory would
    // be lost if the game closed now.
    EXPECT_NE(engine::Preferences::GetString("GENERAL_SAVE").find(R"("_introShown":true)"), std::string::npos)
        << "stored as it starts, not at its end: " << engine::Preferences::GetString("GENERAL_SAVE");

    // The shipped cinematic lasts three seconds.
    Frames(150);
    // By now 152 frames have passed and the cinematic must still be running. The poll below allows
    // 120 more, so the end has to fall between frame 152 and about frame 272.
    EXPECT_FALSE(Manager()->completed());
    EXPECT_EQ(gameSceneLoads, 0);
    ASSERT_TRUE(PollUntil(
        "the game scene", [] { return InGameScene(); }, Poll::Frames(120)));
    EXPECT_EQ(gameSceneLoads, 1);
    // A second load could only show up later, so the count is checked again after another 60
    // frames.
    Frames(60);
    EXPECT_EQ(gameSceneLoads, 1);
}

TEST_F(IntroSceneManagerTest, AGameClosedDuringTheIntroFindsItShownNextTime) {
    StartIntro();
    // One frame is all the intro gets, far from its end, so the flag cannot come from the
    // cinematic finishing.
    Frames(1);
    // The next launch reads the records from the store.
    Save::ResetSave();
    EXPECT_TRUE(Save::Instance().GetData<GeneralSave>()->IntroShown());
}

TEST_F(IntroSceneManagerTest, AnIntroWithoutACinematicSaysSoAndGoesStraightToTheGame) {
    // A scene with the manager alone, so there is no cinematic whose end could be waited for.
    StartIntro(
        R"({"objects": [{"id": 1, "name": "IntroSceneManager", "components": [{"type": "IntroSceneManager"}]}]})");
    ASSERT_TRUE(PollUntil(
        "the game scene", [] { return InGameScene(); }, Poll::Frames(60)));
    EXPECT_EQ(gameSceneLoads, 1);
    // Even an intro that shows nothing is stored as shown, so the next launch does not try it
    // again.
    EXPECT_TRUE(Save::Instance().GetData<GeneralSave>()->IntroShown());
    bool warned = false;
    // The warning has to match word for word; a change to its text must be made here too.
    for (const std::string& line : Logged(engine::LogType::Warning))
        warned = warned || line == "The intro has no cinematic director; it ends at once.";
    EXPECT_TRUE(warned) << ::testing::PrintToString(Logged(engine::LogType::Warning));
}

}  // namespace
}  // namespace vexa::test
