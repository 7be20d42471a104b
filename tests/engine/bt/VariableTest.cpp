#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/bt/GlobalVariables.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/Transform.h"
#include "tests/engine/bt/BtFixture.h"

namespace vexa::test::bt {
namespace {

using engine::bt::VariableValue;

// Tasks bound to one name share its value; a literal input is the task's own and changes nothing else.
TEST_F(BtFixture, TasksBoundToOneNameShareItsValue) {
    auto* tree = MakeTree(R"({"variables": [{"name": "count", "type": "Float", "value": 10}],
        "root": {"kind": "Sequence", "children": [
            {"kind": "AddFloat", "fields": {"id": "a", "amount": 1}, "inputs": {"value": {"var": "count"}}},
            {"kind": "AddFloat", "fields": {"id": "b", "amount": 2}, "inputs": {"value": {"var": "count"}}},
            {"kind": "AddFloat", "fields": {"id": "own", "amount": 5}, "inputs": {"value": 100}},
            {"kind": "AddFloat", "fields": {"id": "unbound", "amount": 3}}]}})");
    Step(*tree);
    EXPECT_EQ(JournalText(), "a=11 b=13 own=105 unbound=3");
    EXPECT_EQ(std::get<float>(tree->GetVariable("count")->value()), 13.0f);
}

// "Defaulted": journals its speed input, whose default the task gives in its declaration.
class DefaultedTask : public engine::bt::Task {
public:
    std::string id;
    engine::bt::SharedFloat speed = 2.5f;
    engine::bt::TaskStatus OnTick() override {
        Journal().push_back(id + "=" + std::to_string(speed.Value()).substr(0, 3));
        return engine::bt::TaskStatus::Success;
    }
    static void Reflect(engine::bt::TaskBuilder<DefaultedTask>& t) {
        t.Field("id", &DefaultedTask::id).Input("speed", &DefaultedTask::speed);
    }
};
const engine::bt::TaskRegistrar<DefaultedTask> defaulted("Defaulted");

// An input the file leaves out keeps the task's own default; a literal or a binding replaces it.
TEST_F(BtFixture, InputsLeftOutKeepTheTasksDefault) {
    auto* tree = MakeTree(R"({"variables": [{"name": "fast", "type": "Float", "value": 9}],
        "root": {"kind": "Sequence", "children": [
            {"kind": "Defaulted", "fields": {"id": "default"}},
            {"kind": "Defaulted", "fields": {"id": "literal"}, "inputs": {"speed": 4}},
            {"kind": "Defaulted", "fields": {"id": "bound"}, "inputs": {"speed": {"var": "fast"}}}]}})");
    Step(*tree);
    EXPECT_EQ(JournalText(), "default=2.5 literal=4.0 bound=9.0");
}

// Writes from code reach the tasks whether they come before the first tick or between ticks; task fields and
// private values live as long as the tree, across restarts.
TEST_F(BtFixture, CodeWritesReachBoundTasks) {
    auto* tree = MakeTree(R"({"variables": [{"name": "count", "type": "Float"}],
        "root": {"kind": "Sequence", "children": [
            {"kind": "AddFloat", "fields": {"id": "a"}, "inputs": {"value": {"var": "count"}}},
            {"kind": "AddFloat", "fields": {"id": "own"}, "inputs": {"value": 0}}]}})");
    tree->restartWhenComplete = true;
    EXPECT_TRUE(tree->SetVariable("count", 4));  // an int for a Float
    Step(*tree);
    EXPECT_TRUE(tree->SetVariable("count", 20.5f));
    Step(*tree);
    EXPECT_EQ(JournalText(), "a=5 own=1 a=21.5 own=2");
}

struct RefusedWrite {
    const char* label;
    const char* variable;
    VariableValue value;
};

class RefusedWriteTest : public BtFixture, public ::testing::WithParamInterface<RefusedWrite> {};

// A write of the wrong kind is refused with an error naming the tree and the variable, and the value stays.
TEST_P(RefusedWriteTest, KeepsTheValueAndSaysWhy) {
    auto* tree = MakeTree(R"({"variables": [{"name": "speed", "type": "Float", "value": 2},
        {"name": "enemyLayer", "type": "Int", "value": 8}, {"name": "pivot", "type": "Transform"}],
        "root": {"kind": "Scripted"}})");
    const VariableValue before = tree->GetVariable(GetParam().variable)->value();
    EXPECT_FALSE(tree->SetVariable(GetParam().variable, GetParam().value));
    EXPECT_TRUE(tree->GetVariable(GetParam().variable)->value() == before);
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_NE(Logged()[0].find(std::string("trees/test.json: the variable ") + GetParam().variable), std::string::npos)
        << Logged()[0];
}

INSTANTIATE_TEST_SUITE_P(Writes, RefusedWriteTest,
                         ::testing::Values(RefusedWrite{"TextIntoFloat", "speed", VariableValue(std::string("fast"))},
                                           RefusedWrite{"FloatIntoInt", "enemyLayer", VariableValue(2.5f)},
                                           RefusedWrite{"NumberIntoObject", "pivot", VariableValue(3)}),
                         [](const auto& info) { return std::string(info.param.label); });

// A name the tree does not declare is not written and not a fault: agents write names some trees never use.
TEST_F(BtFixture, UnknownNameIsIgnored) {
    auto* tree = MakeTree(R"({"root": {"kind": "Scripted"}})");
    EXPECT_FALSE(tree->SetVariable("c_FollowDistance", 3.0f));
    EXPECT_EQ(tree->GetVariable("c_FollowDistance"), nullptr);
    EXPECT_TRUE(Logged().empty());
}

// An object variable holds a reference: typed inputs read null for a destroyed object, and a typed variable
// refuses an object of another type.
TEST_F(BtFixture, ObjectVariablesReadNullOnceDestroyed) {
    auto* tree = MakeTree(R"({"variables": [{"name": "target", "type": "Transform"}, {"name": "any", "type": "Object"}],
        "root": {"kind": "Sequence", "children": [
            {"kind": "HoldObject", "fields": {"id": "t"}, "inputs": {"target": {"var": "target"}}},
            {"kind": "HoldObject", "fields": {"id": "any"}, "inputs": {"target": {"var": "any"}}}]}})");
    tree->restartWhenComplete = true;
    auto* enemy = engine::SceneObject::Create("Enemy");
    EXPECT_TRUE(tree->SetVariable("target", &enemy->transform()));
    EXPECT_FALSE(tree->SetVariable("target", enemy));
    EXPECT_TRUE(tree->SetVariable("any", enemy));  // a scene object, not a transform: the typed input reads null
    Step(*tree);
    EXPECT_EQ(JournalText(), "t=Enemy any=null");
    engine::Object::Destroy(enemy);
    Tick();
    Journal().clear();
    Step(*tree);
    EXPECT_EQ(JournalText(), "t=null any=null");
}

// A tree's own variables lie with its nodes; one held by code after the tree is destroyed still reads and takes
// values, and a second tree of the same file has variables of its own.
TEST_F(BtFixture, AVariableHeldPastItsTreeStaysUsable) {
    const std::string text = R"({"variables": [{"name": "count", "type": "Float", "value": 2}],
        "root": {"kind": "AddFloat", "fields": {"id": "a", "amount": 1}, "inputs": {"value": {"var": "count"}}}})";
    auto* first = MakeTree(text);
    auto* second = MakeTree(text);
    Step(*first);
    EXPECT_EQ(JournalText(), "a=3 a=3");
    std::vector<std::shared_ptr<engine::bt::Variable>> kept = first->variables();
    ASSERT_EQ(kept.size(), 1u);
    engine::Object::Destroy(&first->sceneObject());
    Tick();
    Tick();
    EXPECT_EQ(std::get<float>(kept.front()->value()), 3.0f);
    EXPECT_TRUE(kept.front()->Set(engine::bt::VariableValue(7.0f)));
    EXPECT_EQ(std::get<float>(kept.front()->value()), 7.0f);
    EXPECT_EQ(std::get<float>(second->GetVariable("count")->value()), 3.0f);
    EXPECT_TRUE(Logged().empty());
}

// Globals are one value for every tree, whether a tree or code makes them first.
TEST_F(BtFixture, GlobalVariablesAreSharedByAllTrees) {
    const char* text =
        R"({"root": {"kind": "AddFloat", "fields": {"id": "ID"}, "inputs": {"value": {"global": "g_Timer"}}}})";
    std::string first = text, second = text;
    first.replace(first.find("ID"), 2, "first");
    second.replace(second.find("ID"), 2, "second");
    auto* a = MakeTree(first, "first", "First");
    auto* b = MakeTree(second, "second", "Second");
    a->restartWhenComplete = b->restartWhenComplete = true;
    EXPECT_TRUE(engine::bt::GlobalVariables::Set("g_Timer", 10.0f));
    Tick();
    EXPECT_TRUE(engine::bt::GlobalVariables::Set("g_Timer", 100));
    Tick();
    EXPECT_EQ(JournalText(), "first=11 second=12 first=101 second=102");
    EXPECT_EQ(std::get<float>(engine::bt::GlobalVariables::Find("g_Timer")->value()), 102.0f);

    EXPECT_FALSE(engine::bt::GlobalVariables::Set("g_Timer", std::string("noon")));
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

// A global that code made with one type cannot be bound by a tree as another: the tree does not run and says where.
TEST_F(BtFixture, GlobalOfAnotherTypeStopsTheTree) {
    engine::bt::GlobalVariables::Set("g_Player", std::string("not a number"));
    auto* tree = MakeTree(R"({"root": {"kind": "AddFloat", "inputs": {"value": {"global": "g_Player"}}}})");
    Tick();
    Tick();
    EXPECT_FALSE(tree->running());
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_NE(Logged()[0].find("trees/test.json, node root, input value: the global variable g_Player is a String"),
              std::string::npos)
        << Logged()[0];
}

}  // namespace
}  // namespace vexa::test::bt
