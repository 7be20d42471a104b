// The tasks that start a sub-tree taken from the current attack: one instance per template, made under the tree's
// object and reused; an attack without that sub-tree starts nothing; a sub-tree template without a tree that builds
// is an error naming the agent; pausing drops the attack and post-attack sub-trees and holds the pre-attack one.
#include <gtest/gtest.h>

#include <string>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Node.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/actors/attacks/AttackData.h"
#include "tests/game/actors/ai/AiTaskFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

// The attack is what a starter task reads, and subTree is where it puts the instance it started.
// The tests look at that second variable to reach the sub-tree.
constexpr const char* kVariables = R"([{"name": "attack", "type": "SharedAttackData"},
    {"name": "subTree", "type": "Object"}])";

// The three starter tasks take the same inputs, so one text serves them all. Waiting for
// completion keeps the task running as long as its sub-tree does, which is what the R results
// below rely on.
std::string Starter(const std::string& kind) {
    return R"({"kind": ")" + kind + R"(", "inputs": {"attackData": {"var": "attack"}, "treeObject": {"var": "subTree"},
        "waitForCompletion": true}})";
}

class SubTreeTasksTest : public AiTaskFixture {
protected:
    void SetUp() override {
        AiTaskFixture::SetUp();
        // A sub-tree that runs for three of its ticks, one a frame.
        Write("trees/combo.json", R"({"root": {"kind": "Repeater", "count": 3, "child": {"kind": "Sequence",
            "children": []}}})");
        // No task has this kind, so the file is valid JSON but cannot be built into a tree.
        Write("trees/broken.json", R"({"root": {"kind": "NoSuchTask"}})");
        // Combo and Finisher run the same tree file from two templates, so a reuse that went by
        // the tree instead of the template would show up as a missing instance. Neither starts
        // when enabled, so a running one was started by the task.
        SubTree("Combo",
                R"({"type": "BehaviorTree", "fields": {"tree": "trees/combo.json", "startWhenEnabled": false}})");
        SubTree("Finisher",
                R"({"type": "BehaviorTree", "fields": {"tree": "trees/combo.json", "startWhenEnabled": false}})");
    }
    // Writes a template of one object that bears the template's own name, which is what Children
    // counts by. An empty component text gives an object without a behaviour tree.
    void SubTree(const std::string& name, const std::string& components) {
        Write("templates/" + name + ".json",
              R"({"objects": [{"id": 1, "name": ")" + name + R"(", "components": [)" + components + "]}]}");
    }
    // An attack whose sub-tree of the field (`_attackBehavior`, ...) is templates/TEMPLATE.json, or none.
    AttackData* AttackWith(const std::string& name, const std::string& field, const std::string& subTree) {
        // With an empty sub-tree name the field is left out of the file altogether. A failed load
        // is recorded and returned as null, and the error text is read only in that case.
        const std::string path = "assets/attacks/" + name + ".json";
        Write(path, R"({"type": "MeleeAttackData", "fields": {)" +
                        (subTree.empty() ? std::string()
                                         : "\"" + field + R"(": {"template": "templates/)" + subTree + R"(.json"})") +
                        "}}");
        auto loaded = engine::Assets::Load<AttackData>(path);
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? *loaded : nullptr;
    }
    // Makes a new grunt on each call and keeps the latest in the agent member.
    engine::bt::BehaviorTree* Task(const std::string& kind, AttackData* attack) {
        agent = MakeGrunt();
        auto* tree = MakeTask(kVariables, Starter(kind), engine::Vector3(0.0f), agent);
        tree->SetVariable("attack", attack);
        return tree;
    }
    // Looks at direct children only, which is where the starters put their instances; a count of 2
    // would mean that a template was instantiated again.
    static int Children(engine::bt::BehaviorTree& tree, const std::string& name) {
        int n = 0;
        for (engine::Transform* child : tree.transform().children())
            n += child->sceneObject().name() == name ? 1 : 0;
        return n;
    }
    // Gives null when the variable is empty or holds something other than a scene object with a
    // behaviour tree.
    static engine::bt::BehaviorTree* SubTreeOf(engine::bt::BehaviorTree& tree) {
        auto* object = dynamic_cast<engine::SceneObject*>(tree.GetVariable("subTree")->object());
        return object != nullptr ? object->GetComponent<engine::bt::BehaviorTree>() : nullptr;
    }

    AIAgent* agent = nullptr;
};

// Pairs a starter task with the attack field from which it takes its sub-tree.
struct StarterCase {
    const char* kind;
    const char* field;
};

class SubTreeStarterTest : public SubTreeTasksTest, public ::testing::WithParamInterface<StarterCase> {};

TEST_P(SubTreeStarterTest, EachTemplateGetsOneInstanceUnderTheTreesObjectThatEveryLaterStartReuses) {
    AttackData* combo = AttackWith("combo", GetParam().field, "Combo");
    AttackData* finisher = AttackWith("finisher", GetParam().field, "Finisher");
    auto* tree = Task(GetParam().kind, combo);
    EXPECT_EQ(Run(*tree), 'R');
    engine::bt::BehaviorTree* sub = SubTreeOf(*tree);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(&sub->transform().parent()->sceneObject(), &tree->sceneObject());
    EXPECT_TRUE(sub->running());
    char last = 'R';
    const PollUntil ended(
        "the task has ended", [&] { return last != 'R'; }, Poll::Frames(9, [&](int) { last = Run(*tree); }));
    EXPECT_TRUE(ended);
    const int ticks = 1 + ended.frames();
    EXPECT_EQ(last, 'S');
    // Three ticks of the sub-tree plus at most two more for starting it and noticing its end.
    EXPECT_LE(ticks, 5) << "it waits for the sub-tree's three ticks";

    tree->SetVariable("attack", finisher);
    // Reset because it still holds S from the first attack, which would end the poll before the
    // finisher had run at all.
    last = 'R';
    EXPECT_TRUE(PollUntil(
        "the finisher has ended", [&] { return last != 'R'; }, Poll::Frames(10, [&](int) { last = Run(*tree); })));
    EXPECT_EQ(last, 'S');
    tree->SetVariable("attack", combo);
    EXPECT_EQ(Run(*tree), 'R');
    // Started again, the first template's instance is the one it made before.
    EXPECT_EQ(SubTreeOf(*tree), sub);
    // Combo has been started twice and Finisher once, yet each has a single instance.
    EXPECT_EQ(Children(*tree, "Combo"), 1);
    EXPECT_EQ(Children(*tree, "Finisher"), 1);

    // Aborted while waiting, it stops the sub-tree.
    tree->root()->Abort();
    EXPECT_FALSE(sub->running());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_P(SubTreeStarterTest, AnAttackWithoutThatSubTreeStartsNothing) {
    auto* tree = Task(GetParam().kind, AttackWith("plain", GetParam().field, ""));
    // A missing sub-tree makes the task fail but is not an error: nothing is instantiated, and the
    // log checked at the end stays empty. An empty attack variable is treated in the same way.
    EXPECT_EQ(Run(*tree), 'F');
    EXPECT_EQ(tree->GetVariable("subTree")->object(), nullptr);
    EXPECT_TRUE(tree->transform().children().empty());
    tree->SetVariable("attack", nullptr);
    EXPECT_EQ(Run(*tree), 'F');
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_P(SubTreeStarterTest, ASubTreeTemplateWithoutATreeThatBuildsIsAnErrorNamingTheAgent) {
    struct Case {
        const char* name;
        const char* components;
        const char* problem;
    };
    // Hollow has no behaviour tree component at all, while Broken has one whose file cannot be
    // built, so each needs its own message.
    const Case cases[] = {
        {"Hollow", "", "no behaviour tree"},
        {"Broken", R"({"type": "BehaviorTree", "fields": {"tree": "trees/broken.json", "startWhenEnabled": false}})",
         "does not build"},
    };
    for (const Case& c : cases) {
        // Keeps the messages of the previous case from satisfying this one.
        ClearLog();
        SubTree(c.name, c.components);
        auto* tree = Task(GetParam().kind, AttackWith(c.name, GetParam().field, c.name));
        EXPECT_EQ(Run(*tree), 'F') << c.name;
        // The second run makes sure that a template which failed once is not taken for a usable
        // instance afterwards.
        EXPECT_EQ(Run(*tree), 'F') << c.name;
        const auto errors = Errors();
        bool named = false;
        // The agent and the problem have to appear in the same message; two separate messages
        // would not do.
        for (const std::string& e : errors)
            named = named || (e.find("Grunt") != std::string::npos && e.find(c.problem) != std::string::npos);
        EXPECT_TRUE(named) << c.name << ::testing::PrintToString(errors);
    }
}

INSTANTIATE_TEST_SUITE_P(Starters, SubTreeStarterTest,
                         ::testing::Values(StarterCase{"AttackBehavior", "_attackBehavior"},
                                           StarterCase{"RunPreAttackBehavior", "_preAttackBehavior"},
                                           StarterCase{"RunPostAttackBehavior", "_postAttackBehavior"}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(SubTreeTasksTest, PausingDropsTheAttackAndPostAttackSubTreesAndHoldsThePreAttackOne) {
    struct Case {
        const char* kind;
        const char* field;
        bool dropped;
    };
    const Case cases[] = {{"AttackBehavior", "_attackBehavior", true},
                          {"RunPostAttackBehavior", "_postAttackBehavior", true},
                          {"RunPreAttackBehavior", "_preAttackBehavior", false}};
    for (const Case& c : cases) {
        // The kind is part of the attack's name, so each case writes and loads its own file.
        auto* tree = Task(c.kind, AttackWith(std::string("paused") + c.kind, c.field, "Combo"));
        EXPECT_EQ(Run(*tree), 'R') << c.kind;
        // Taken before the pause, because a dropped sub-tree is cleared from the variable and
        // could not be reached through it any more.
        engine::bt::BehaviorTree* sub = SubTreeOf(*tree);
        ASSERT_NE(sub, nullptr) << c.kind;
        tree->root()->Pause(true);
        EXPECT_EQ(tree->GetVariable("subTree")->object() == nullptr, c.dropped) << c.kind;
        // Holds for both outcomes: a dropped sub-tree no longer runs, and a held one may still
        // count as running but must be paused.
        EXPECT_FALSE(sub->running() && !sub->paused()) << c.kind;
        tree->root()->Pause(false);
        // After resuming, only the pre-attack sub-tree goes on. The dropped ones must not come
        // back to life.
        EXPECT_EQ(sub->running() && !sub->paused(), !c.dropped) << c.kind;
    }
}

}  // namespace
}  // namespace vexa::test
