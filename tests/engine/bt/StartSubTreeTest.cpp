#include <gtest/gtest.h>

#include <string>

#include "tests/engine/bt/BtFixture.h"

namespace vexa::test::bt {
namespace {

// A parent that starts the tree on the object in "sub" and then reports its own "count".
const char* kParent =
    R"({"variables": [{"name": "sub", "type": "Object"}, {"name": "count", "type": "Float", "value": 5}],
    "root": {"kind": "Sequence", "children": [
        {"kind": "StartSubTree", "inputs": {"treeObject": {"var": "sub"}, "group": GROUP,
                                            "waitForCompletion": WAIT, "synchronizeVariables": true}},
        {"kind": "AddFloat", "fields": {"id": "parent", "amount": 0}, "inputs": {"value": {"var": "count"}}}]}})";

const char* kSub = R"({"variables": [{"name": "count", "type": "Float"}],
    "root": {"kind": "Sequence", "children": [
        {"kind": "AddFloat", "fields": {"id": "ID"}, "inputs": {"value": {"var": "count"}}},
        {"kind": "Scripted", "fields": {"id": "ID.s", "script": "RS"}}]}})";

class StartSubTreeTest : public BtFixture {
protected:
    engine::bt::BehaviorTree* Parent(bool wait, int group = 0) {
        std::string text = kParent;
        text.replace(text.find("GROUP"), 5, std::to_string(group));
        text.replace(text.find("WAIT"), 4, wait ? "true" : "false");
        return MakeTree(text, "parent", "Agent");
    }
    // A tree on `object` that waits to be started.
    engine::bt::BehaviorTree* Sub(engine::SceneObject& object, const std::string& id, int group = 0) {
        std::string text = kSub;
        for (auto at = text.find("ID"); at != std::string::npos; at = text.find("ID"))
            text.replace(at, 2, id);
        Write("trees/" + id + ".json", text);
        auto* tree = object.AddComponent<engine::bt::BehaviorTree>();
        tree->tree = "trees/" + id + ".json";
        tree->group = group;
        tree->startWhenEnabled = false;
        tree->DisableBehavior();
        return tree;
    }
};

// Waiting: the starter runs until the sub-tree finishes. The sub-tree starts with a copy of the parent's variables
// and keeps its own: its write does not reach the parent.
TEST_F(StartSubTreeTest, WaitsForTheSubTreeWhichOwnsItsCopiedVariables) {
    auto* parent = Parent(true);
    auto* attack = engine::SceneObject::Create("Attack");
    auto* sub = Sub(*attack, "sub");
    parent->SetVariable("sub", attack);
    std::string results;
    for (int i = 0; i < 3; ++i)
        results += Step(*parent);
    EXPECT_EQ(results, "RRS");
    EXPECT_EQ(JournalText(), "sub=6 sub.s.start sub.s.tick sub.s.tick sub.s.end parent=5");
    EXPECT_EQ(std::get<float>(sub->GetVariable("count")->value()), 6.0f);
    EXPECT_FALSE(sub->running());
}

// Without waiting the starter succeeds at once and the sub-tree runs on by itself.
TEST_F(StartSubTreeTest, WithoutWaitingSucceedsAtOnce) {
    auto* parent = Parent(false);
    auto* attack = engine::SceneObject::Create("Attack");
    auto* sub = Sub(*attack, "sub");
    parent->SetVariable("sub", attack);
    EXPECT_EQ(Step(*parent), 'S');
    EXPECT_TRUE(sub->running());
    EXPECT_EQ(JournalText(), "parent=5 sub=6 sub.s.start sub.s.tick");
}

// The group picks one of several trees on the object; a component of the object names it as well as the object.
TEST_F(StartSubTreeTest, GroupPicksTheTree) {
    auto* parent = Parent(false, 1);
    auto* attack = engine::SceneObject::Create("Attack");
    Sub(*attack, "zero", 0);
    auto* one = Sub(*attack, "one", 1);
    parent->SetVariable("sub", &attack->transform());
    Step(*parent);
    EXPECT_TRUE(one->running());
    EXPECT_EQ(JournalText(), "parent=5 one=6 one.s.start one.s.tick");
}

// Failure until a start has found a tree once; from then on a start that finds none succeeds.
TEST_F(StartSubTreeTest, FailsUntilItHasOnceFoundATree) {
    auto* parent = Parent(false);
    auto* attack = engine::SceneObject::Create("Attack");
    Sub(*attack, "sub");
    EXPECT_EQ(Step(*parent), 'F');
    parent->SetVariable("sub", attack);
    parent->Restart();
    EXPECT_EQ(Step(*parent), 'S');
    parent->SetVariable("sub", nullptr);
    parent->Restart();
    EXPECT_EQ(Step(*parent), 'S');
}

// A sub-tree being waited for stops when the starter is aborted and pauses and resumes with it.
TEST_F(StartSubTreeTest, WaitedSubTreeFollowsTheParentsStopAndPause) {
    auto* parent = Parent(true);
    auto* attack = engine::SceneObject::Create("Attack");
    auto* sub = Sub(*attack, "sub");
    Write("trees/sub.json", R"({"root": {"kind": "Scripted", "fields": {"id": "s", "script": "R"}}})");
    parent->SetVariable("sub", attack);
    Step(*parent);
    parent->DisableBehavior(true);
    EXPECT_TRUE(sub->paused());
    parent->EnableBehavior();
    EXPECT_FALSE(sub->paused());
    parent->DisableBehavior();
    EXPECT_FALSE(sub->running());
    EXPECT_EQ(JournalText(), "s.start s.tick s.pause s.resume s.end");
}

}  // namespace
}  // namespace vexa::test::bt
