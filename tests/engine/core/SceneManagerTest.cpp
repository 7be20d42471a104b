/*
 * Drives scene loading and unloading through a source that builds scenes from functions instead of
 * files. Each test requests a load, advances frames with Tick or Frames, and then reads the
 * operation, the scene list and the journal that the recorder components write. Requests take
 * effect during a later frame, so the checks placed before a Tick matter as much as those after
 * it. The journal is shared and TakeJournal empties it, so tests drain it before the step they
 * want to observe.
 */
#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HookRecorder.h"

namespace {

using engine::AsyncOperation;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using engine::SceneObject;
using vexa::test::HookRecorder;
using vexa::test::TakeJournal;

// Scenes built by code: each name maps to a function that fills the scene.
class CodeSceneSource : public engine::ISceneSource {
public:
    using Builder = std::function<bool(Scene&, std::string&)>;
    std::map<std::string, Builder> builders;
    int prepared = 0;

    class Prepared : public engine::IPreparedScene {
    public:
        explicit Prepared(Builder b) : build(std::move(b)) {}
        bool Build(Scene& s, std::string& error) override { return build(s, error); }
        Builder build;
    };
    // Reports an unknown name through error and a null result; otherwise it hands out a copy of
    // the builder, so the prepared scene does not depend on the map entry staying in place.
    std::unique_ptr<engine::IPreparedScene> Prepare(const std::string& name, std::string& error) override {
        ++prepared;
        auto it = builders.find(name);
        if (it == builders.end()) {
            error = "no content";
            return nullptr;
        }
        return std::make_unique<Prepared>(it->second);
    }
};

CodeSceneSource::Builder Objects(std::vector<std::string> names) {
    // The names are captured by copy because the builder runs long after the argument vector is
    // gone, and may run more than once. The Scene parameter is ignored: the objects are expected
    // to land in the scene being built without being told.
    return [names](Scene&, std::string&) {
        for (auto& n : names)
            SceneObject::Create(n)->AddComponent<HookRecorder>()->label = n;
        return true;
    };
}

class SceneManagerTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        source = std::make_shared<CodeSceneSource>();
        source->builders["Start"] = Objects({"start"});
        source->builders["Game"] = Objects({"g1", "g2"});
        source->builders["Extra"] = Objects({"extra"});
        // Fails only after creating an object, so that the failed-build test has something
        // half-made to be cleaned up.
        source->builders["Broken"] = [](Scene&, std::string& error) {
            SceneObject::Create("half")->AddComponent<HookRecorder>()->label = "half";
            error = "object 3, field speed: expected a number";
            return false;
        };
        // Order matters, since scenes can be loaded by index: 0 is "Start". "Missing" is listed
        // but has no builder, which makes Prepare fail for a name the manager accepts.
        SceneManager::SetBuildList({"Start", "Game", "Extra", "Broken", "Missing"});
        SceneManager::SetSource(source);
    }
    void TearDown() override {
        // Both settings are made through static calls and are not tied to this fixture's lifetime,
        // so they are undone here, in the reverse order of SetUp.
        SceneManager::SetSource(nullptr);
        SceneManager::SetBuildList({});
        EngineFixture::TearDown();
    }
    std::shared_ptr<CodeSceneSource> source;
};

TEST_F(SceneManagerTest, AHeldLoadStopsAtNinetyPercentAndActivatesTheFrameAfterItIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Game");
    // The hold must be set before the first Tick, because a load without one finishes within a
    // single Tick.
    op->SetAllowSceneActivation(false);
    EXPECT_EQ(op->progress(), 0.0f);
    Tick();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    Frames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);
    EXPECT_TRUE(TakeJournal().empty());

    std::vector<std::string> loaded;
    auto sub = SceneManager::sceneLoaded.Subscribe([&](Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
    op->SetAllowSceneActivation(true);
    // Allowing activation only lifts the hold; the scene is activated by the next Tick, not inside
    // this call.
    EXPECT_FALSE(op->isDone());
    Tick();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Game"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    auto j = TakeJournal();
    // Hooks run in file order during activation, then the same frame's Start and Update.
    ASSERT_GE(j.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(j.begin(), j.begin() + 4),
              (std::vector<std::string>{"g1:Awake", "g1:OnEnable", "g2:Awake", "g2:OnEnable"}));
}

TEST_F(SceneManagerTest, AnUnknownSceneGivesADoneFailedOperationAtOnce) {
    auto op = SceneManager::LoadSceneAsync("NoSuchScene");
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_NE(op->error().find("NoSuchScene"), std::string::npos);
    // Counted before the next request, so that later failures cannot add to the number.
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);

    // In the build list but without content: fails on the next frame, never hangs.
    auto missing = SceneManager::LoadSceneAsync("Missing");
    Tick();
    EXPECT_TRUE(missing->isDone());
    EXPECT_TRUE(missing->failed());
    EXPECT_NE(missing->error().find("no content"), std::string::npos);

    // The build list has five entries, indexes 0 to 4, so 17 is out of range and fails without a
    // Tick.
    auto byIndex = SceneManager::LoadSceneAsync(17);
    EXPECT_TRUE(byIndex->failed());
}

TEST_F(SceneManagerTest, AFailedBuildLeavesNothingBehindAndRunsNoHook) {
    const size_t before = engine::Engine::Instance().objectCount();
    auto op = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    Tick();
    EXPECT_TRUE(op->failed());
    EXPECT_NE(op->error().find("field speed"), std::string::npos);
    EXPECT_EQ(engine::Engine::Instance().objectCount(), before);
    // The builder did add a recorder to "half", so an empty journal shows that hooks wait until
    // the build has succeeded.
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(SceneManager::GetSceneByName("Broken"), nullptr);
}

class LoadsInAwake : public engine::Component {
public:
    void Awake() override {
        SceneManager::LoadScene(0);
        // Looks for the scene straight after the request, while the hook is still running, to tell
        // a deferred load from an immediate one.
        loadedAtOnce = SceneManager::GetSceneByName("Start") != nullptr;
    }
    static inline bool loadedAtOnce = false;
};

TEST_F(SceneManagerTest, ALoadRequestedInsideAHookTakesEffectNextFrame) {
    // Starts as true so that the false read below can only come from Awake, which also shows that
    // AddComponent runs Awake before returning.
    LoadsInAwake::loadedAtOnce = true;
    SceneObject::Create("bouncer")->AddComponent<LoadsInAwake>();
    EXPECT_FALSE(LoadsInAwake::loadedAtOnce);
    Tick();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Start");
}

TEST_F(SceneManagerTest, SingleLoadsReplaceScenesButObjectsMarkedToSurviveStay) {
    SceneManager::LoadScene("Start");
    Tick();
    auto* keeper = SceneObject::Create("keeper");
    SceneObject::DontDestroyOnLoad(keeper);
    // A Ref is held because the next load destroys this object, and the test must still be able to
    // ask whether it is gone.
    engine::Ref<SceneObject> startObject(SceneManager::GetSceneByName("Start")->GetRootObjects().front());
    TakeJournal();

    SceneManager::LoadScene("Game");
    Tick();
    EXPECT_TRUE(startObject.IsNull());
    EXPECT_TRUE(engine::IsAlive(keeper));
    EXPECT_EQ(keeper->scene(), SceneManager::dontDestroyOnLoadScene());
    // The keeper's scene still exists but is not counted, so only "Game" makes up the 1.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    auto j = TakeJournal();
    // The old scene's hooks come first: "start" is disabled before "g1" wakes.
    EXPECT_EQ(j.front(), "start:OnDisable");
}

TEST_F(SceneManagerTest, AdditiveLoadsKeepTheActiveSceneAndUnloadAsynchronously) {
    SceneManager::LoadScene("Game");
    Tick();
    auto op = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Tick();
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    Scene* extra = op->scene();
    ASSERT_NE(extra, nullptr);
    // Confirms that objects made by the builder belong to the additive scene although "Game" stays
    // active.
    EXPECT_EQ(extra->GetRootObjects().front()->scene(), extra);

    auto unload = SceneManager::UnloadSceneAsync("Extra");
    EXPECT_FALSE(unload->isDone());
    Tick();
    EXPECT_TRUE(unload->isDone());
    // The pointer is read after the unload, so this relies on the Scene object outliving its own
    // unloading.
    EXPECT_FALSE(extra->isLoaded());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, LoadsCompleteInRequestOrderBehindAHeldOne) {
    auto first = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
    first->SetAllowSceneActivation(false);
    auto second = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Frames(3);
    // The second load has no hold of its own; only its place in the queue keeps it waiting.
    EXPECT_FALSE(second->isDone());
    first->SetAllowSceneActivation(true);
    // One Tick is enough for both, as the queue moves on to the second load in the frame that
    // finishes the first.
    Tick();
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
}

TEST_F(SceneManagerTest, ANewRootObjectJoinsTheActiveScene) {
    SceneManager::LoadScene("Game");
    Tick();
    auto* o = SceneObject::Create("late");
    EXPECT_EQ(o->scene()->name(), "Game");
    // A child takes its scene from its parent.
    auto* child = SceneObject::Create("child", &o->transform());
    EXPECT_EQ(child->scene(), o->scene());
}

}  // namespace
