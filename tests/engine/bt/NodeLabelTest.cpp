#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bt/Node.h"
#include "tests/engine/bt/BtFixture.h"

namespace vexa::test::bt {
namespace {

// Every node as "kind:name", depth first.
std::vector<std::string> Labels(engine::bt::BehaviorTree& tree) {
    std::vector<std::string> labels;
    std::vector<const engine::bt::Node*> open{tree.root()};
    while (!open.empty()) {
        const engine::bt::Node* node = open.back();
        open.pop_back();
        if (node == nullptr) continue;
        labels.push_back(node->kind() + ":" + node->name());
        for (auto child = node->children().rbegin(); child != node->children().rend(); ++child)
            open.push_back(child->get());
    }
    return labels;
}

// Nodes of one kind keep their own names, a node without a name has none, and many trees of one file and trees of
// other files each read what their own file says.
TEST_F(BtFixture, EachNodeKeepsTheKindAndNameItsFileGives) {
    const std::string first = R"({"root": {"kind": "Sequence", "name": "main", "children": [
        {"kind": "Scripted", "name": "look"}, {"kind": "Scripted", "name": "walk"}, {"kind": "Scripted"},
        {"kind": "Selector", "name": "look", "children": [{"kind": "Scripted", "name": "look"}]}]}})";
    const std::string second = R"({"root": {"kind": "Selector", "name": "main", "children": [
        {"kind": "Scripted", "name": "walk"}, {"kind": "Inverter", "child": {"kind": "Scripted"}}]}})";
    std::vector<engine::bt::BehaviorTree*> trees;
    for (int i = 0; i < 3; ++i)
        trees.push_back(MakeTree(first, "first"));
    trees.push_back(MakeTree(second, "second"));
    Step(*trees.back());

    const std::vector<std::string> firstLabels = {"Sequence:main", "Scripted:look", "Scripted:walk",
                                                  "Scripted:",     "Selector:look", "Scripted:look"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Labels(*trees[static_cast<size_t>(i)]), firstLabels) << "tree " << i;
    EXPECT_EQ(Labels(*trees.back()),
              (std::vector<std::string>{"Selector:main", "Scripted:walk", "Inverter:", "Scripted:"}));
    EXPECT_TRUE(Logged().empty());
}

}  // namespace
}  // namespace vexa::test::bt
