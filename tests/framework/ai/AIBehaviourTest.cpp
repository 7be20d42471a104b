/*
 * Checks how behaviour tree nodes combine their children's answers, how a node owns its children,
 * and when a tree builds its root. Stub nodes give a fixed answer and append to a shared list, so
 * a test can see which children ran, in what order and with what time step. The composite rules
 * are run as a table of cases, while ownership and lazy building have a test each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/ai/BehaviourTree.h"
#include "framework/ai/Selector.h"
#include "framework/ai/Sequence.h"
#include "tests/support/EngineFixture.h"

namespace vexa::AIBehaviour {
namespace {

using State = Node::State;

// Answers a fixed state and notes its index and the time it was given.
class Fixed : public Node {
public:
    // The list is held by reference and must outlive the node's calls; the tests declare it before
    // the nodes that write to it.
    Fixed(State answer, int index, std::vector<std::pair<int, float>>& seen)
        : answer_(answer), index_(index), seen_(seen) {}
    State Evaluate(float deltaTime) override {
        seen_.emplace_back(index_, deltaTime);
        return answer_;
    }
    // Notes -1 in place of a time, which tells a draw from an evaluation in the same list.
    void DrawGizmos() override { seen_.emplace_back(index_, -1.0f); }

private:
    State answer_;
    int index_;
    std::vector<std::pair<int, float>>& seen_;
};

// Each child's index is its place in the list, so the recorded indices give the order of
// evaluation.
std::vector<std::unique_ptr<Node>> Children(const std::vector<State>& answers,
                                            std::vector<std::pair<int, float>>& seen) {
    std::vector<std::unique_ptr<Node>> out;
    for (std::size_t i = 0; i < answers.size(); ++i)
        out.push_back(std::make_unique<Fixed>(answers[i], static_cast<int>(i), seen));
    return out;
}

// One row of the table: which composite to build, what its children answer, the expected answer
// and the indices of the children that should have run.
struct CompositeCase {
    const char* label;
    bool selector;
    std::vector<State> children;
    State answer;
    std::vector<int> evaluated;
};

class CompositeNodeTest : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeNodeTest, AnswersAndStopsWhereItShould) {
    const CompositeCase& c = GetParam();
    std::vector<std::pair<int, float>> seen;
    std::unique_ptr<Node> node;
    if (c.selector) {
        node = std::make_unique<Selector>(Children(c.children, seen));
    } else {
        node = std::make_unique<Sequence>(Children(c.children, seen));
    }
    EXPECT_EQ(node->Evaluate(0.25f), c.answer);
    // A composite also stores its answer in its state, unlike the base node.
    EXPECT_EQ(node->state, c.answer);
    std::vector<int> evaluated;
    for (const auto& [index, deltaTime] : seen) {
        evaluated.push_back(index);
        // Children get the time step unchanged.
        EXPECT_FLOAT_EQ(deltaTime, 0.25f);
    }
    EXPECT_EQ(evaluated, c.evaluated);
}

// A selector stops at the first child that is running or succeeds. A sequence stops at a failure
// but goes on past a running child: Running, Success, Failure evaluates all three and fails, while
// Running, Success ends as Running. With no children a selector fails and a sequence succeeds. The
// labels become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Composites, CompositeNodeTest,
    ::testing::Values(
        CompositeCase{"EmptySelectorFails", true, {}, State::Failure, {}},
        CompositeCase{
            "SelectorStopsAtRunning", true, {State::Failure, State::Running, State::Success}, State::Running, {0, 1}},
        CompositeCase{"SelectorStopsAtSuccess", true, {State::Success, State::Failure}, State::Success, {0}},
        CompositeCase{"SelectorAllFail", true, {State::Failure, State::Failure}, State::Failure, {0, 1}},
        CompositeCase{"EmptySequenceSucceeds", false, {}, State::Success, {}},
        CompositeCase{"SequenceWalksPastRunningToFailure",
                      false,
                      {State::Running, State::Success, State::Failure},
                      State::Failure,
                      {0, 1, 2}},
        CompositeCase{"SequenceWithRunningChildRuns", false, {State::Running, State::Success}, State::Running, {0, 1}},
        CompositeCase{
            "SequenceStopsAtFailure", false, {State::Success, State::Failure, State::Running}, State::Failure, {0, 1}},
        CompositeCase{"SequenceAllSucceed", false, {State::Success, State::Success}, State::Success, {0, 1}}),
    [](const auto& info) { return std::string(info.param.label); });

// The base answers Failure without touching its state; building from a list attaches each node in order.
TEST(AIBehaviourNodeTest, BaseFailsAndAttachOwnsInOrder) {
    std::vector<std::pair<int, float>> seen;
    Node root(Children({State::Success, State::Success}, seen));
    // Set to something other than Failure, so that the check after evaluating can tell an
    // untouched state from a written one.
    root.state = State::Success;
    EXPECT_EQ(root.Evaluate(1.0f), State::Failure);
    EXPECT_EQ(root.state, State::Success);
    EXPECT_EQ(root.parent, nullptr);
    auto extra = std::make_unique<Node>();
    // Taken before the move, which leaves the unique pointer empty.
    Node* added = extra.get();
    root.Attach(std::move(extra));
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[2].get(), added);
    for (const auto& child : root.children)
        EXPECT_EQ(child->parent, &root);
    EXPECT_TRUE(seen.empty());
    root.DrawGizmos();  // the base passes it on to every child in order
    // Two entries for three children: the node attached last is a plain one that records nothing.
    EXPECT_EQ(seen, (std::vector<std::pair<int, float>>{{0, -1.0f}, {1, -1.0f}}));
}

// A tree whose SetupTree gives nothing a given number of times, then a root that notes each evaluation.
class CountingTree : public BehaviourTree {
public:
    int nullsFirst = 0;
    int setups = 0;
    std::vector<std::pair<int, float>> seen;

protected:
    std::unique_ptr<Node> SetupTree() override {
        ++setups;
        // The count goes up first, so with 2 the first two calls give nothing and the third gives
        // a root.
        if (setups <= nullsFirst) return nullptr;
        return std::make_unique<Fixed>(State::Running, 7, seen);
    }
};

using BehaviourTreeTest = vexa::test::EngineFixture;

// The root is asked for on every update until there is one, then kept; the frame itself never evaluates the tree.
TEST_F(BehaviourTreeTest, BuildsItsRootLazilyAndTriesAgainWhileThereIsNone) {
    auto* tree = engine::SceneObject::Create("Brain")->AddComponent<CountingTree>();
    tree->nullsFirst = 2;
    // Ordinary frames neither build nor evaluate the tree; that takes an explicit GameUpdate.
    Frames(3);
    EXPECT_EQ(tree->setups, 0);
    tree->GameUpdate(0.1f);
    tree->GameUpdate(0.2f);
    EXPECT_TRUE(tree->seen.empty());
    tree->OnDrawGizmos();  // no root yet: nothing to draw
    tree->GameUpdate(0.3f);
    tree->GameUpdate(0.4f);
    EXPECT_EQ(tree->setups, 3);
    // The third update builds the root and evaluates it at once with its own 0.3, and the fourth
    // uses the same root, so the setup count stays at 3.
    EXPECT_EQ(tree->seen, (std::vector<std::pair<int, float>>{{7, 0.3f}, {7, 0.4f}}));
    tree->OnDrawGizmos();
    EXPECT_EQ(tree->seen.back(), (std::pair<int, float>{7, -1.0f}));
}

}  // namespace
}  // namespace vexa::AIBehaviour
