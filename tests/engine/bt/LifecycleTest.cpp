#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "tests/engine/bt/BtFixture.h"

namespace vexa::test::bt {
namespace {

// Two running tasks side by side under a sequence, so an abort has a nested, parallel set to end.
const char* kTwoRunning = R"({"root": {"kind": "Sequence", "children": [
    {"kind": "Parallel", "children": [
        {"kind": "Scripted", "fields": {"id": "a", "script": "R"}},
        {"kind": "Scripted", "fields": {"id": "b", "script": "R"}}]},
    {"kind": "Scripted", "fields": {"id": "c"}}]}})";

struct StopCase {
    const char* label;
    std::function<void(engine::bt::BehaviorTree&)> stop;
    const char* journal = "a.end b.end";
};

class AbortTest : public BtFixture, public ::testing::WithParamInterface<StopCase> {};

// However the tree is stopped, each running task gets its end exactly once and no later task starts (a destroyed
// tree still ticks in the frame it was destroyed in, as every destroyed object lives to the end of its frame).
TEST_P(AbortTest, EndsEveryRunningTaskOnce) {
    auto* tree = MakeTree(kTwoRunning);
    Step(*tree);
    Journal().clear();
    GetParam().stop(*tree);
    Tick();
    Tick();
    EXPECT_EQ(JournalText(), GetParam().journal);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, AbortTest,
    ::testing::Values(StopCase{"DisableBehavior", [](auto& t) { t.DisableBehavior(); }},
                      StopCase{"ComponentDisabled", [](auto& t) { t.SetEnabled(false); }},
                      StopCase{"ObjectDeactivated", [](auto& t) { t.sceneObject().SetActive(false); }},
                      StopCase{"ObjectDestroyed", [](auto& t) { engine::Object::Destroy(&t.sceneObject()); },
                               "a.tick b.tick a.end b.end"},
                      StopCase{"TreeDestroyed", [](auto& t) { engine::Object::Destroy(&t); },
                               "a.tick b.tick a.end b.end"}),
    [](const auto& info) { return std::string(info.param.label); });

// A restart ends what runs and begins again at the root; a stopped tree enabled again does the same.
TEST_F(BtFixture, RestartEndsRunningTasksAndStartsFromTheRoot) {
    auto* tree = MakeTree(kTwoRunning);
    Step(*tree);
    Journal().clear();
    tree->Restart();
    EXPECT_EQ(JournalText(), "a.end b.end");
    Step(*tree);
    EXPECT_EQ(JournalText(), "a.end b.end a.start a.tick b.start b.tick");

    Journal().clear();
    tree->SetEnabled(false);
    tree->SetEnabled(true);
    Step(*tree);
    EXPECT_EQ(JournalText(), "a.end b.end a.start a.tick b.start b.tick");
}

struct PauseCase {
    const char* label;
    std::function<void(engine::bt::BehaviorTree&)> pause;
    std::function<void(engine::bt::BehaviorTree&)> resume;
};

class PauseTest : public BtFixture, public ::testing::WithParamInterface<PauseCase> {};

// A paused tree is not ticked; its running tasks hear the pause and the resume and carry on without a new start.
TEST_P(PauseTest, HoldsRunningTasksWithoutEndingThem) {
    auto* tree = MakeTree(R"({"root": {"kind": "Sequence", "children": [
        {"kind": "Scripted", "fields": {"id": "a", "script": "RRRS"}},
        {"kind": "Scripted", "fields": {"id": "b", "script": "S"}}]}})");
    tree->pauseWhenDisabled = true;
    Step(*tree);
    GetParam().pause(*tree);
    EXPECT_TRUE(tree->paused());
    Step(*tree);
    Step(*tree);
    GetParam().resume(*tree);
    EXPECT_FALSE(tree->paused());
    Step(*tree);
    Step(*tree);
    EXPECT_EQ(Step(*tree), 'S');
    EXPECT_EQ(JournalText(), "a.start a.tick a.pause a.resume a.tick a.tick a.tick a.end b.start b.tick b.end");
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, PauseTest,
    ::testing::Values(PauseCase{"Behavior", [](auto& t) { t.DisableBehavior(true); },
                                [](auto& t) { t.EnableBehavior(); }},
                      PauseCase{"ComponentWithPauseWhenDisabled", [](auto& t) { t.SetEnabled(false); },
                                [](auto& t) { t.SetEnabled(true); }},
                      PauseCase{"ObjectWithPauseWhenDisabled", [](auto& t) { t.sceneObject().SetActive(false); },
                                [](auto& t) { t.sceneObject().SetActive(true); }}),
    [](const auto& info) { return std::string(info.param.label); });

// A tree authored not to start with its component waits for EnableBehavior, which also enables the component.
TEST_F(BtFixture, EnableBehaviorStartsATreeThatWaits) {
    auto* tree = MakeTree(R"({"root": {"kind": "Scripted", "fields": {"id": "a", "script": "R"}}})");
    tree->DisableBehavior();
    tree->startWhenEnabled = false;
    tree->SetEnabled(false);
    tree->SetEnabled(true);
    Tick();
    EXPECT_EQ(JournalText(), "");
    tree->SetEnabled(false);
    tree->EnableBehavior();
    EXPECT_TRUE(tree->enabled());
    Tick();
    EXPECT_EQ(JournalText(), "a.start a.tick");
}

// A task whose tick stops its own tree: the rest of the walk is dropped, and what was running is ended once.
class StopOwnTree : public engine::bt::Task {
public:
    engine::bt::TaskStatus OnTick() override {
        Journal().push_back("stop.tick");
        tree().DisableBehavior();
        return engine::bt::TaskStatus::Success;
    }
    void OnEnd() override { Journal().push_back("stop.end"); }
};
const engine::bt::TaskRegistrar<StopOwnTree> stopOwnTree("StopOwnTree");

TEST_F(BtFixture, TaskThatStopsItsTreeEndsTheWalk) {
    auto* tree = MakeTree(R"({"root": {"kind": "Parallel", "children": [
        {"kind": "Scripted", "fields": {"id": "a", "script": "R"}},
        {"kind": "Sequence", "children": [{"kind": "StopOwnTree"}, {"kind": "Scripted", "fields": {"id": "b"}}]},
        {"kind": "Scripted", "fields": {"id": "c"}}]}})");
    Step(*tree);
    Step(*tree);
    EXPECT_EQ(JournalText(), "a.start a.tick stop.tick a.end stop.end");
    EXPECT_FALSE(tree->running());
}

// An exception out of one tree's task is logged; the other trees tick on, and the throwing tree is tried again.
class Throws : public engine::bt::Task {
public:
    engine::bt::TaskStatus OnTick() override { throw std::runtime_error("task broke"); }
};
const engine::bt::TaskRegistrar<Throws> throws("Throws");

TEST_F(BtFixture, ExceptionInATaskIsLoggedAndOtherTreesTick) {
    MakeTree(R"({"root": {"kind": "Throws"}})", "throws", "First");
    auto* other =
        MakeTree(R"({"root": {"kind": "Scripted", "fields": {"id": "b", "script": "R"}}})", "other", "Second");
    Step(*other);
    Step(*other);
    EXPECT_EQ(JournalText(), "b.start b.tick b.tick");
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 2);
}

}  // namespace
}  // namespace vexa::test::bt
