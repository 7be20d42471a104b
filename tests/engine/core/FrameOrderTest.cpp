/*
 * Checks the order in which one frame runs its parts. Systems, routines, tasks, callbacks and
 * component hooks all write labels to one shared journal, and a tick is judged by comparing the
 * whole journal with an expected list. The fixture puts recording systems into slots, setting
 * aside whatever a linked module had there, and restores everything afterwards. Smaller tests
 * cover slot order, refused and throwing systems and the engine's own line-up before the last one
 * fills every phase of a single frame.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HookRecorder.h"

namespace {

using engine::FrameSlot;
using engine::Systems;
using vexa::test::HookJournal;
using vexa::test::TakeJournal;

// Writes to the same journal as the hook recorder component, so hooks and plain callbacks end up
// in one sequence that can be compared.
void Note(std::string label) {
    HookJournal().push_back(std::move(label));
}

// Plugs systems into the free slots and takes them out again, so no other test sees them.
class FrameOrderTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TakeJournal();  // the journal is process-wide: start from an empty one
    }
    // The order matters: a slot holds one system, so the test's own must leave before the lent
    // ones can return, and the base class closes down last. The journal is emptied again for
    // whichever test comes next.
    void TearDown() override {
        for (FrameSlot slot : plugged_)
            Systems::Remove(slot);
        // Linked modules lent their slot to a recorder get it back.
        for (auto& taken : lent_)
            Systems::Add(taken.slot, std::move(taken.name), std::move(taken.run));
        engine::SceneManager::SetBuildList({});
        TakeJournal();
        EngineFixture::TearDown();
    }
    // A system that notes its slot's name each time it runs; a linked module's system lends its slot to it.
    void Plug(FrameSlot slot) {
        // Adding to an occupied slot throws, so a system already there is taken out and kept
        // first. For a free slot nothing comes back and nothing is lent.
        if (auto taken = Systems::Take(slot)) lent_.push_back(std::move(*taken));
        Systems::Add(slot, "recorder", [slot] { Note(engine::NameOf(slot)); });
        plugged_.push_back(slot);
    }
    std::vector<FrameSlot> plugged_;
    std::vector<Systems::Taken> lent_;  // linked modules' systems, out for the test
};

TEST_F(FrameOrderTest, SystemsRunInRankOrderWhateverTheOrderTheyJoinedIn) {
    for (FrameSlot slot : {FrameSlot::Audio, FrameSlot::BehaviourTrees, FrameSlot::PhysicsCallbacks,
                           FrameSlot::Animation, FrameSlot::NavigationPaths, FrameSlot::PhysicsStep})
        Plug(slot);
    // The frame has to be long enough for a fixed step, or the two physics slots would not run at
    // all.
    Tick(0.02);  // one fixed step
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"physics step", "trigger and collision callbacks", "animation",
                                                       "navigation paths", "behaviour-tree ticks", "audio"}));
}

TEST_F(FrameOrderTest, ASlotTakesOneSystemAndNoneOfTheEnginesOwnSteps) {
    Plug(FrameSlot::PhysicsStep);
    struct Refusal {
        FrameSlot slot;
        const char* because;
    };
    // One case for each reason to refuse: a slot the test filled, a slot a linked module filled,
    // and a slot that can never be filled from outside.
    const Refusal refusals[] = {
        {FrameSlot::PhysicsStep, "'physics step' already holds 'recorder'"},
        {FrameSlot::FixedTweens, "'fixed tweens' already holds 'tweens (fixed step)'"},
        {FrameSlot::Update, "'Update' is the engine's own step"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(engine::NameOf(r.slot));
        try {
            Systems::Add(r.slot, "second", [] { Note("second"); });
            // Reached only if Add returned normally, which would mean that no refusal took place.
            ADD_FAILURE() << "the second system was let in";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(r.because), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("'second' refused"), std::string::npos) << e.what();
        }
    }
    // Running a frame afterwards proves that the refused systems left no trace: the journal holds
    // the first recorder and no "second".
    Tick(0.02);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"physics step"}));
}

TEST_F(FrameOrderTest, ASystemThatThrowsIsLoggedAndTheRestOfThePhaseRuns) {
    if (auto taken = Systems::Take(FrameSlot::NavigationPaths)) lent_.push_back(std::move(*taken));
    // Put in by hand, since Plug can only install a recorder. The slot is still listed as plugged,
    // so the teardown clears it.
    Systems::Add(FrameSlot::NavigationPaths, "paths", [] { throw std::runtime_error("no mesh"); });
    plugged_.push_back(FrameSlot::NavigationPaths);
    // This slot comes after the failing one in the frame, so its label shows that the phase
    // carried on.
    Plug(FrameSlot::BehaviourTrees);
    Tick();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"behaviour-tree ticks"}));
    EXPECT_EQ(Logged(engine::LogType::Error), (std::vector<std::string>{"System 'paths' failed: no mesh"}));
}

TEST_F(FrameOrderTest, TheLinkedEngineSystemsSitInTheirSlotsInFrameOrder) {
    const std::vector<std::pair<FrameSlot, std::string>> expected = {
        {FrameSlot::TaskDelays, "Task delays"},
        {FrameSlot::TaskFixedSteps, "Task fixed steps"},
        {FrameSlot::FixedTweens, "tweens (fixed step)"},
        {FrameSlot::PhysicsStep, "physics"},
        {FrameSlot::PhysicsCallbacks, "physics callbacks"},
        {FrameSlot::Input, "Input"},
        {FrameSlot::Tweens, "tweens"},
        {FrameSlot::Animation, "animation players"},
        {FrameSlot::NavigationPaths, "navigation paths"},
        {FrameSlot::BehaviourTrees, "behaviour trees"},
        {FrameSlot::CameraBrains, "Camera brains"},
        {FrameSlot::Canvases, "Interface canvases"},
        {FrameSlot::Audio, "audio output"},
    };
    std::vector<std::pair<FrameSlot, std::string>> listed;
    for (const auto& s : Systems::List())
        listed.emplace_back(s.slot, s.name);
    // Compares the full list, so a system that is missing, renamed, moved or newly linked makes
    // the test fail until the table above agrees.
    EXPECT_EQ(listed, expected);
}

// Never ends on its own, so it writes one label for every fixed step that runs, however many a
// frame has.
engine::Routine EveryFixedStep() {
    for (;;) {
        co_await engine::FixedStep{};
        Note("fixed routine");
    }
}

engine::Task<> EveryNextFixedStep() {
    for (;;) {
        co_await engine::NextFixedStep();
        Note("task fixed step");
    }
}

// The wait is taken by value and so lives in the coroutine's frame until it ends. The label is
// only a pointer and has to outlast the routine, as the literals passed here do.
engine::Routine Once(auto wait, const char* label) {
    co_await wait;
    Note(label);
}

engine::Task<> AfterZeroDelay() {
    co_await engine::Delay(0.0);
    Note("task delay");
}

// One frame that has something in every phase, each thing set up before it so it shows once where it runs; the frame
// is five fixed steps long, of which three run.
TEST_F(FrameOrderTest, OneFrameRunsEveryPhaseInOrder) {
    for (FrameSlot slot : {FrameSlot::PhysicsStep, FrameSlot::PhysicsCallbacks, FrameSlot::Animation,
                           FrameSlot::NavigationPaths, FrameSlot::BehaviourTrees, FrameSlot::Audio})
        Plug(slot);
    // Set explicitly because the test counts on it: a frame of 0.1 s is then worth five steps,
    // more than the engine will run in one frame.
    engine::Time::SetFixedDeltaTime(0.02f);

    // Set before the component is added, so that its hooks are recorded under this name, as in
    // "c:Start".
    vexa::test::HookRecorder::nextLabel = "c";
    auto* c = engine::SceneObject::Create("Recorded")->AddComponent<vexa::test::HookRecorder>();
    auto* doomed = engine::SceneObject::Create("doomed");
    doomed->AddComponent<vexa::test::AwakeOnly>();
    // Destroyed before the frame begins, yet its destroy hook is expected as the very last label:
    // the object goes only when the frame ends.
    engine::Object::Destroy(doomed);

    engine::SceneManager::SetBuildList({"Extra"});
    // The subscription is kept in a variable because it ends with its handle; a discarded one
    // would never hear of the load.
    auto loaded = engine::SceneManager::sceneLoaded.Subscribe(
        [](engine::Scene*, engine::LoadSceneMode) { Note("scene loaded"); });
    engine::SceneManager::LoadSceneAsync("Extra", engine::LoadSceneMode::Additive);
    engine::MainThread::Post([] { Note("inbox"); });
    engine::Task<> delay = AfterZeroDelay();
    engine::Task<> steps = EveryNextFixedStep();
    c->StartRoutine(EveryFixedStep());
    // Lasts far longer than the frame, so the tween cannot finish, and it writes one label for
    // each fixed step.
    engine::Tweens::Virtual(0.0f, 1.0f, 10.0f, [](float) { Note("fixed tween"); }).SetUpdate(engine::UpdateType::Fixed);
    engine::Input::AddSource<engine::ScriptedInput>().FingerDown({10.0f, 10.0f});
    auto down = engine::Input::OnFingerDown.Subscribe([](const engine::Finger&) { Note("input"); });
    c->StartRoutine(Once(engine::NextFrame{}, "routine"));
    c->Invoke(
        "call", [] { Note("invoke"); }, 0.0f);
    engine::Tweens::Virtual(0.0f, 1.0f, 10.0f, [](float) { Note("tween"); });
    c->StartRoutine(Once(engine::EndOfFrame{}, "end-of-frame routine"));
    // Throws away what the setup itself wrote, so the comparison covers the frame and nothing
    // before it.
    TakeJournal();

    const std::vector<std::string> fixedStep = {"c:FixedUpdate", "fixed routine", "task fixed step",
                                                "fixed tween",   "physics step",  "trigger and collision callbacks"};
    std::vector<std::string> expected = {"scene loaded", "inbox", "task delay", "c:Start"};
    // Repeats the six labels of a step up to the engine's limit. With three steps that makes 18,
    // and with the 4 before and the 12 after, 34 labels in all.
    for (int step = 0; step < engine::Engine::kMaxFixedStepsPerFrame; ++step)
        expected.insert(expected.end(), fixedStep.begin(), fixedStep.end());
    // Input is read after the fixed steps and just before Update; the routines, delayed calls and
    // tweens then follow Update and precede the plugged systems and LateUpdate.
    expected.insert(expected.end(),
                    {"input", "c:Update", "routine", "invoke", "tween", "animation", "navigation paths",
                     "behaviour-tree ticks", "c:LateUpdate", "audio", "end-of-frame routine", "doomed:OnDestroy"});

    Tick(0.1);
    EXPECT_EQ(TakeJournal(), expected);
}

}  // namespace
