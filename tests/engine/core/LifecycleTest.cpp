/*
 * Takes scene objects and components through creation, activation, destruction, scene unload and
 * quit, and checks which hooks run and in what order. HookRecorder components add entries such as
 * "A:Awake" to one shared journal; TakeJournal returns what has gathered and empties it. So a test
 * drains the journal, acts or runs a frame, and compares what is there. UpdateAction lets a case
 * act from inside a running frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HookRecorder.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Object;
using engine::Ref;
using engine::SceneObject;
using vexa::test::HookRecorder;
using vexa::test::TakeJournal;
using Journal = std::vector<std::string>;

class LifecycleTest : public vexa::test::EngineFixture {
protected:
    // The label goes through a static before the component exists, because on an active object
    // Awake and OnEnable run inside AddComponent and already write it.
    static HookRecorder* Recorder(SceneObject* o, const std::string& label) {
        HookRecorder::nextLabel = label;
        return o->AddComponent<HookRecorder>();
    }
};

// Runs an action from inside its own Update.
class UpdateAction : public Component {
public:
    std::function<void()> action;
    // The action is moved out before the call, so it runs in one frame only and may store a new
    // one.
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

// One scenario. A step's whole journal must match, so an extra hook fails it too; an empty list
// means that no recorded hook may run.
struct LifecycleCase {
    const char* name;
    // Each step is an action followed by the journal it must produce.
    std::vector<std::pair<std::function<void()>, Journal>> steps;
};

TEST_F(LifecycleTest, HookOrderTable) {
    const double frame = 1.0 / 60.0;
    auto tick = [this, frame] { Tick(frame); };
    // Shared by the cases through reference captures. A case that uses it sets it in its first
    // step, as the object of the case before is gone.
    SceneObject* held = nullptr;

    std::vector<LifecycleCase> cases;
    cases.push_back({"created active",
                     {{[] { Recorder(SceneObject::Create("A"), "A"); }, {"A:Awake", "A:OnEnable"}},
                      {tick, {"A:Start", "A:Update", "A:LateUpdate"}},
                      // Second frame of 1/60 s crosses the first 0.02 s fixed step.
                      {tick, {"A:FixedUpdate", "A:Update", "A:LateUpdate"}}}});
    // While the object is inactive not even Awake runs. Start waits for the frame after activation
    // and comes before that frame's FixedUpdate.
    cases.push_back({"created inactive, activated later",
                     {{[&] {
                           held = SceneObject::Create("A", nullptr, false);
                           Recorder(held, "A");
                       },
                       {}},
                      {tick, {}},
                      {[&] { held->SetActive(true); }, {"A:Awake", "A:OnEnable"}},
                      {tick, {"A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}}}});
    // Awake and OnEnable run within the Update that adds the component; Start and the per-frame
    // hooks begin a frame later.
    cases.push_back({"component added during an Update",
                     {{[&] {
                           held = SceneObject::Create("A");
                           held->AddComponent<UpdateAction>()->action = [&] { Recorder(held, "B"); };
                       },
                       {}},
                      {tick, {"B:Awake", "B:OnEnable"}},
                      {tick, {"B:Start", "B:FixedUpdate", "B:Update", "B:LateUpdate"}}}});
    // Only OnEnable and OnDisable repeat with the toggle, not Awake or Start. Time goes on while C
    // is off: the third frame ends at 0.05 s and crosses the step at 0.04 s, hence its
    // FixedUpdate.
    cases.push_back({"ancestor toggled",
                     {{[&] {
                           held = SceneObject::Create("P");
                           Recorder(SceneObject::Create("C", &held->transform()), "C");
                       },
                       {"C:Awake", "C:OnEnable"}},
                      {tick, {"C:Start", "C:Update", "C:LateUpdate"}},
                      {[&] { held->SetActive(false); }, {"C:OnDisable"}},
                      {tick, {}},
                      {[&] { held->SetActive(true); }, {"C:OnEnable"}},
                      {tick, {"C:FixedUpdate", "C:Update", "C:LateUpdate"}}}});
    cases.push_back({"inactive child under a toggled ancestor stays asleep",
                     {{[&] {
                           held = SceneObject::Create("P", nullptr, false);
                           Recorder(SceneObject::Create("C", &held->transform(), false), "C");
                       },
                       {}},
                      {[&] { held->SetActive(true); }, {}},
                      {tick, {}}}});
    // Destroy is called in the Update phase, yet T still gets its LateUpdate; OnDisable and
    // OnDestroy close the same frame.
    cases.push_back({"destroyed during an Update lives to the frame's end",
                     {{[&] {
                           SceneObject* killer = SceneObject::Create("K");
                           held = SceneObject::Create("T");
                           Recorder(held, "T");
                           killer->AddComponent<UpdateAction>()->action = [&] { Object::Destroy(held); };
                       },
                       {"T:Awake", "T:OnEnable"}},
                      {tick, {"T:Start", "T:Update", "T:LateUpdate", "T:OnDisable", "T:OnDestroy"}},
                      {tick, {}}}});
    cases.push_back({"a component destroyed alone",
                     {{[&] {
                           held = SceneObject::Create("A");
                           Recorder(held, "A");
                       },
                       {"A:Awake", "A:OnEnable"}},
                      {[&] { Object::Destroy(held->GetComponent<HookRecorder>()); }, {}},
                      {tick, {"A:Start", "A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}},
                      {tick, {}}}});
    // Awake needs only an active object, while OnEnable and Start also need the component enabled,
    // so the first frame brings no Start.
    cases.push_back({"disabled component keeps its Awake but gets no OnEnable",
                     {{[&] {
                           held = SceneObject::Create("A", nullptr, false);
                           Recorder(held, "A")->SetEnabled(false);
                       },
                       {}},
                      {[&] { held->SetActive(true); }, {"A:Awake"}},
                      {tick, {}},
                      {[&] { held->GetComponent<HookRecorder>()->SetEnabled(true); }, {"A:OnEnable"}},
                      {tick, {"A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}}}});

    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine, so fixed-step time starts from zero and the frame that
        // holds FixedUpdate is predictable. The fixture's final TearDown pairs with the last SetUp
        // here.
        TearDown();
        SetUp();
        TakeJournal();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i].first();
            EXPECT_EQ(TakeJournal(), c.steps[i].second) << "step " << i;
        }
    }
}

TEST_F(LifecycleTest, UnloadingASceneDisablesEverythingBeforeDestroyingAnything) {
    engine::Scene* scene = Engine::Instance().scenes().CreateScene("Other", -1);
    auto* a = SceneObject::Create("A");
    Recorder(a, "A");
    auto* b = SceneObject::Create("B");
    Recorder(b, "B");
    // Move both into the other scene by making it active at creation time.
    engine::SceneManager::SetActiveScene(scene);
    auto* c = SceneObject::Create("C");
    Recorder(c, "C");
    auto* d = SceneObject::Create("D", &c->transform());
    Recorder(d, "D");
    TakeJournal();

    auto op = engine::SceneManager::UnloadSceneAsync(scene);
    EXPECT_FALSE(op->isDone());
    Tick();
    EXPECT_TRUE(op->isDone());
    Journal j = TakeJournal();
    // The unload's four entries lead the frame's journal; the hooks of A and B follow and are cut
    // off. No object of the scene is destroyed before all have been disabled.
    Journal unload(j.begin(), j.begin() + 4);
    EXPECT_EQ(unload, (Journal{"C:OnDisable", "D:OnDisable", "C:OnDestroy", "D:OnDestroy"}));
    // The first scene's objects carry on.
    EXPECT_TRUE(engine::IsAlive(a));
    EXPECT_FALSE(scene->isLoaded());
}

TEST_F(LifecycleTest, ComponentsRunInCreationOrderEvenAfterReEnable) {
    auto* o = SceneObject::Create("O");
    auto* first = Recorder(o, "1");
    Recorder(o, "2");
    Recorder(o, "3");
    Tick();
    // Turning a component off and on must not move it to the end, which would give 2, 3, 1.
    first->SetEnabled(false);
    first->SetEnabled(true);
    TakeJournal();
    Tick();
    Journal updates;
    for (auto& e : TakeJournal()) {
        // The colon matters: "1:FixedUpdate" and "1:LateUpdate" also end in "Update".
        if (e.ends_with(":Update")) updates.push_back(e);
    }
    EXPECT_EQ(updates, (Journal{"1:Update", "2:Update", "3:Update"}));
}

TEST_F(LifecycleTest, OnlyComponentsWithAPerFrameHookAreVisited) {
    auto* o = SceneObject::Create("O");
    for (int i = 0; i < 10; ++i)
        o->AddComponent<vexa::test::AwakeOnly>();
    o->AddComponent<HookRecorder>();
    // Eleven components, but only the recorder has per-frame hooks. Deactivating its object takes
    // it off the list without waiting for a frame.
    EXPECT_EQ(Engine::Instance().updateListSize(), 1u);
    o->SetActive(false);
    EXPECT_EQ(Engine::Instance().updateListSize(), 0u);
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom in Update"); }
};

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedOnceAndTheFrameGoesOn) {
    auto* o = SceneObject::Create("O");
    // Added before the recorder, so its Update throws first and the recorder's entries show that
    // the frame went on.
    o->AddComponent<Thrower>();
    Recorder(o, "after");
    TakeJournal();
    Tick();
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 1);
    EXPECT_NE(Logged()[0].find("boom in Update"), std::string::npos);
    Journal j = TakeJournal();
    EXPECT_NE(std::find(j.begin(), j.end(), "after:Update"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "after:LateUpdate"), j.end());
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndCutsTheLinks) {
    auto* p = SceneObject::Create("P");
    auto* c = SceneObject::Create("C", &p->transform());
    Ref<SceneObject> child(c);
    auto* other = SceneObject::Create("Other");
    Object::Destroy(p);
    EXPECT_EQ(p->transform().childCount(), 1);  // still intact until the frame ends
    Tick();
    EXPECT_TRUE(child.IsNull());
    // C went with its parent, and Other's transform is not counted, which leaves 1.
    EXPECT_EQ(Engine::Instance().objectCount(), 1u);
    EXPECT_TRUE(engine::IsAlive(other));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    auto* o = SceneObject::Create("O");
    Ref<SceneObject> ref(o);
    Object::Destroy(o, 0.5f);
    // Set after the Destroy call and still obeyed: at half speed 0.5 s takes about 60 frames.
    // Frame 59 stands at 0.492 s, frame 61 at 0.508 s.
    engine::Time::SetTimeScale(0.5f);
    Frames(59);  // 59/60 s real is under 0.5 s scaled
    EXPECT_FALSE(ref.IsNull());
    Frames(2);
    EXPECT_TRUE(ref.IsNull());
}

TEST_F(LifecycleTest, QuitRunsTheQuitHookOfActiveComponents) {
    auto* o = SceneObject::Create("O");
    Recorder(o, "A");
    auto* off = SceneObject::Create("Off");
    Recorder(off, "B");
    off->SetActive(false);
    TakeJournal();
    int listeners = 0;
    auto sub = Engine::Instance().quitRequested.Subscribe([&] { ++listeners; });
    // The second call changes nothing, and B stays silent because its object is inactive.
    Engine::Instance().Quit();
    Engine::Instance().Quit();
    EXPECT_EQ(TakeJournal(), (Journal{"A:OnApplicationQuit"}));
    EXPECT_EQ(listeners, 1);
}

}  // namespace
