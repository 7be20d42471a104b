/*
 * Refuses malformed, missing and unnamed tree files and checks what the user is told, then checks
 * that a good file is read once and instantiated per tree. The table cases go through
 * TreeDefinition::Load first and then through a BehaviorTree component on the same path, so one
 * expected text is matched both in the returned error and in the log. The remaining tests use
 * components alone. A file has to be written before the Load or Tick that reads it, and the counts
 * of log entries hold only because nothing else in a test logs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/bt/TreeDefinition.h"
#include "engine/content/ContentRoot.h"
#include "tests/engine/bt/BtFixture.h"

namespace vexa::test::bt {
namespace {

struct BadFile {
    // Becomes the suffix of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores, or GoogleTest rejects the suite.
    const char* label;
    const char* text;
    const char* error;  // the whole message starts with "trees/bad.json" and holds this
};

// BtFixture already brings in ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class TreeFileErrorTest : public BtFixture, public ::testing::WithParamInterface<BadFile> {};

// A bad file is refused with a message that names the file and the node; the tree on it logs that once, does not
// run and does not stop the frame.
TEST_P(TreeFileErrorTest, NamesFileAndNode) {
    const BadFile& c = GetParam();
    Write("trees/bad.json", c.text);
    auto loaded = engine::bt::TreeDefinition::Load("trees/bad.json");
    ASSERT_FALSE(loaded);
    // Searching backwards from position 0 can match only at index 0, which makes this a prefix
    // test. For NotJson the expected text is the path itself, so the next check adds nothing
    // there.
    EXPECT_EQ(loaded.error().message.rfind("trees/bad.json", 0), 0u) << loaded.error().message;
    EXPECT_NE(loaded.error().message.find(c.error), std::string::npos) << loaded.error().message;

    auto* tree = engine::SceneObject::Create("Agent")->AddComponent<engine::bt::BehaviorTree>();
    tree->tree = "trees/bad.json";
    Tick();
    // The second frame is what shows that the refusal is not logged again on every tick.
    Tick();
    EXPECT_FALSE(tree->running());
    EXPECT_EQ(tree->root(), nullptr);
    // Has to be an ASSERT, since the next line indexes entry 0 and an empty log would be read out
    // of range.
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_NE(Logged()[0].find(c.error), std::string::npos) << Logged()[0];
}

// Paths in the messages count from 0 and add the node's name in parentheses when it has one: in
// UnknownKind the bad node is the second child, named x, hence root/children[1] (x). Where a
// member is both misplaced and missing, the unknown member is reported: RepeaterChildMissing has a
// valid count but no child, and the message is about "children". The misspelled words are the
// point of their cases and must match in the JSON and the message.
INSTANTIATE_TEST_SUITE_P(
    Files, TreeFileErrorTest,
    ::testing::Values(
        BadFile{"NotJson", R"({"root": )", "trees/bad.json"},
        BadFile{"NoRoot", R"({"variables": []})", "a tree needs a \"root\" node"},
        BadFile{
            "UnknownKind",
            R"({"root": {"kind": "Sequence", "children": [{"kind": "Scripted"}, {"kind": "Sequance", "name": "x"}]}})",
            "node root/children[1] (x): unknown node kind \"Sequance\""},
        BadFile{"NoKind", R"({"root": {"kind": "Selector", "children": [{"name": "first"}]}})",
                "node root/children[0] (first): a node needs a \"kind\""},
        BadFile{"InverterWithoutChild", R"({"root": {"kind": "Inverter"}})", "node root: missing \"child\""},
        BadFile{"RepeaterChildMissing", R"({"root": {"kind": "Repeater", "count": 2, "children": []}})",
                "node root: unknown member \"children\""},
        BadFile{"SequenceWithoutChildren", R"({"root": {"kind": "Sequence", "child": {"kind": "Scripted"}}})",
                "node root: unknown member \"child\""},
        BadFile{"ParallelChildrenNotAList", R"({"root": {"kind": "Parallel", "children": {"kind": "Scripted"}}})",
                "node root: missing \"children\" list"},
        BadFile{"RepeaterWithoutCount", R"({"root": {"kind": "Repeater", "child": {"kind": "Scripted"}}})",
                "node root: a repeater needs a \"count\""},
        BadFile{"RepeaterCountZero", R"({"root": {"kind": "Repeater", "count": 0, "child": {"kind": "Scripted"}}})",
                "\"count\" must be a whole number from 1"},
        BadFile{"BadVariableType",
                R"({"variables": [{"name": "speed", "type": "Flaot"}], "root": {"kind": "Scripted"}})",
                "variables[0] (speed): unknown variable type \"Flaot\""},
        BadFile{"BadVariableValue",
                R"({"variables": [{"name": "at", "type": "Vector3", "value": [1, 2]}], "root": {"kind": "Scripted"}})",
                "variables[0] (at): \"value\": not a Vector3 value"},
        BadFile{
            "DuplicateVariable",
            R"({"variables": [{"name": "a", "type": "Int"}, {"name": "a", "type": "Int"}], "root": {"kind": "Scripted"}})",
            "variables[1] (a): a second variable of this name"},
        BadFile{"UnknownVariable", R"({"root": {"kind": "AddFloat", "inputs": {"value": {"var": "speed"}}}})",
                "node root, input value: no variable \"speed\" in the tree"},
        BadFile{
            "InputOfAnotherType",
            R"({"variables": [{"name": "on", "type": "Bool"}], "root": {"kind": "AddFloat", "inputs": {"value": {"var": "on"}}}})",
            "node root, input value: the variable on is a Bool, the input takes a Float"},
        BadFile{"BadInputLiteral", R"({"root": {"kind": "AddFloat", "inputs": {"value": "much"}}})",
                "node root, input value: not a Float value"},
        BadFile{"UnknownInput", R"({"root": {"kind": "AddFloat", "inputs": {"amount": 2}}})",
                "node root: AddFloat has no input \"amount\""},
        BadFile{"UnknownField", R"({"root": {"kind": "Scripted", "fields": {"scirpt": "S"}}})",
                "node root: Scripted has no field \"scirpt\""},
        BadFile{"BadFieldLiteral", R"({"root": {"kind": "AddFloat", "fields": {"amount": true}}})",
                "node root, field amount: not a Float value"},
        BadFile{
            "MissingAsset",
            R"({"variables": [{"name": "fx", "type": "Object", "value": {"asset": "assets/none.json"}}], "root": {"kind": "Scripted"}})",
            "variables[0] (fx): \"value\": assets/none.json"}),
    [](const auto& info) { return std::string(info.param.label); });

// A tree with no file named, or a file that is not there, is refused the same way.
TEST_F(BtFixture, MissingTreeFileIsLoggedOnce) {
    // Its tree path is left at the default. It is created before the other one, and the checks on
    // logged[0] and logged[1] rely on that order.
    auto* unnamed = engine::SceneObject::Create("Unnamed")->AddComponent<engine::bt::BehaviorTree>();
    auto* missing = engine::SceneObject::Create("Missing")->AddComponent<engine::bt::BehaviorTree>();
    missing->tree = "trees/none.json";
    Tick();
    Tick();
    EXPECT_FALSE(unnamed->running());
    EXPECT_FALSE(missing->running());
    const auto logged = Logged();
    // Two entries after two ticks means one for each tree, with no repeat on the second tick.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("Unnamed names no tree file"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("trees/none.json: no such content file"), std::string::npos) << logged[1];
}

// A bad file shared by many trees is reported once, not once per tree.
TEST_F(BtFixture, BadFileSharedByManyTreesIsLoggedOnce) {
    Write("trees/bad.json", R"({"root": {"kind": "Nothing"}})");
    // Each pass makes a separate object and component; only the path is common, so a single report
    // has to come from remembering the file and not the tree.
    for (int i = 0; i < 3; ++i)
        engine::SceneObject::Create("Agent")->AddComponent<engine::bt::BehaviorTree>()->tree = "trees/bad.json";
    Tick();
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

// A file is read once however many trees use it; each tree has its own instance and its own variables.
TEST_F(BtFixture, OneFileManyInstances) {
    // Neither the variable's value nor the task's amount is given, so count starts at 0 and each
    // run adds 1.
    const char* text = R"({"variables": [{"name": "count", "type": "Float"}],
        "root": {"kind": "AddFloat", "fields": {"id": "n"}, "inputs": {"value": {"var": "count"}}}})";
    auto* first = MakeTree(text, "shared", "First");
    auto* second = engine::SceneObject::Create("Second")->AddComponent<engine::bt::BehaviorTree>();
    // Takes over the path and writes no file of its own, so both trees name the same content.
    second->tree = first->tree;
    first->SetVariable("count", 10.0f);
    // Taken once the first tree has its variables, so the file has been read by then and the Tick
    // must start the second tree without reading content again.
    const auto readBefore = engine::ContentRoot::filesRead();
    Tick();
    EXPECT_EQ(engine::ContentRoot::filesRead(), readBefore);
    // The first tree goes from 10 to 11 and the second from 0 to 1. With shared variables the
    // second would go on from 11 and journal n=12.
    EXPECT_EQ(JournalText(), "n=11 n=1");
    EXPECT_NE(first->root(), second->root());
}

}  // namespace
}  // namespace vexa::test::bt
