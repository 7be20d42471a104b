/*
 * Small trees are built as JSON text, run frame by frame, and judged by the root's state after
 * each frame and by the exact order of the hooks their tasks journal. One parameterised test body
 * serves the whole table of composite and decorator cases. A separate test runs two trees side by
 * side to compare finishing with restarting.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/bt/BtFixture.h"

namespace vexa::test::bt {
namespace {

// Both arguments are pasted into the JSON unescaped, so they must hold no quotes or backslashes.
// T("a", "RS") gives a Scripted node with id a that runs for one tick and succeeds on the next.
std::string T(const std::string& id, const std::string& script) {
    return R"({"kind": "Scripted", "fields": {"id": ")" + id + R"(", "script": ")" + script + R"("}})";
}

// The caller joins the children with commas; an empty string gives "children": [], which the empty
// Sequence and Selector cases rely on.
std::string Of(const std::string& kind, const std::string& children) {
    return R"({"kind": ")" + kind + R"(", "children": [)" + children + "]}";
}

struct CompositeCase {
    // Becomes the test's name, so it must be unique in the table and hold only letters, digits or
    // underscores.
    const char* label;
    // JSON of the root node alone; the test body wraps it in the outer object.
    std::string root;
    std::string results;  // the root's state after each frame
    std::string journal;  // every hook, in order, over those frames
};

class CompositeTest : public BtFixture, public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(CompositeTest, AnswersAndVisitsChildrenInOrder) {
    const CompositeCase& c = GetParam();
    auto* tree = MakeTree(R"({"root": )" + c.root + "}");
    std::string results;
    // The expected text also sets the number of frames: "RRS" runs three. That is what bounds the
    // case that repeats forever, which stops being stepped after four.
    for (std::size_t i = 0; i < c.results.size(); ++i)
        results += Step(*tree);
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(JournalText(), c.journal);
    EXPECT_TRUE(Logged().empty());
}

// One letter stands for one frame, however many children ran in it: a sequence of two succeeding
// tasks finishes both in a single "S". In the failing parallel, frame one starts and ticks a, b
// and c; in frame two a ticks, b fails and ends, then a and c are ended without c ticking again. A
// repeater makes at most one run per frame, and each run restarts the script, so count 2 over "RS"
// takes four frames, "RRRS".
INSTANTIATE_TEST_SUITE_P(
    Composites, CompositeTest,
    ::testing::Values(
        CompositeCase{"SequenceAllSucceed", Of("Sequence", T("a", "S") + "," + T("b", "S")), "S",
                      "a.start a.tick a.end b.start b.tick b.end"},
        CompositeCase{"SequenceStopsAtFailure", Of("Sequence", T("a", "S") + "," + T("b", "F") + "," + T("c", "S")),
                      "F", "a.start a.tick a.end b.start b.tick b.end"},
        CompositeCase{"SequenceResumesAtRunningChild", Of("Sequence", T("a", "RRS") + "," + T("b", "S")), "RRS",
                      "a.start a.tick a.tick a.tick a.end b.start b.tick b.end"},
        CompositeCase{"EmptySequenceSucceeds", Of("Sequence", ""), "S", ""},
        CompositeCase{"SelectorStopsAtSuccess", Of("Selector", T("a", "F") + "," + T("b", "S") + "," + T("c", "S")),
                      "S", "a.start a.tick a.end b.start b.tick b.end"},
        CompositeCase{"SelectorAllFail", Of("Selector", T("a", "F") + "," + T("b", "F")), "F",
                      "a.start a.tick a.end b.start b.tick b.end"},
        CompositeCase{"SelectorResumesAtRunningChild",
                      Of("Selector", T("a", "F") + "," + T("b", "RF") + "," + T("c", "S")), "RS",
                      "a.start a.tick a.end b.start b.tick b.tick b.end c.start c.tick c.end"},
        CompositeCase{"EmptySelectorFails", Of("Selector", ""), "F", ""},
        CompositeCase{"ParallelWaitsForAll", Of("Parallel", T("a", "S") + "," + T("b", "RS")), "RS",
                      "a.start a.tick a.end b.start b.tick b.tick b.end"},
        CompositeCase{"ParallelFailsAtFirstFailureAndEndsTheRest",
                      Of("Parallel", T("a", "R") + "," + T("b", "RF") + "," + T("c", "R")), "RF",
                      "a.start a.tick b.start b.tick c.start c.tick a.tick b.tick b.end a.end c.end"},
        CompositeCase{"InverterOfSuccess", R"({"kind": "Inverter", "child": )" + T("a", "S") + "}", "F",
                      "a.start a.tick a.end"},
        CompositeCase{"InverterOfFailure", R"({"kind": "Inverter", "child": )" + T("a", "F") + "}", "S",
                      "a.start a.tick a.end"},
        CompositeCase{"InverterPassesRunning", R"({"kind": "Inverter", "child": )" + T("a", "RF") + "}", "RS",
                      "a.start a.tick a.tick a.end"},
        CompositeCase{"RepeaterRunsCountTimesOnePerFrame",
                      R"({"kind": "Repeater", "count": 3, "child": )" + T("a", "S") + "}", "RRS",
                      "a.start a.tick a.end a.start a.tick a.end a.start a.tick a.end"},
        CompositeCase{"RepeaterCountsRunsNotTicks",
                      R"({"kind": "Repeater", "count": 2, "child": )" + T("a", "RS") + "}", "RRRS",
                      "a.start a.tick a.tick a.end a.start a.tick a.tick a.end"},
        CompositeCase{"RepeaterCountsFailedRuns", R"({"kind": "Repeater", "count": 2, "child": )" + T("a", "F") + "}",
                      "RS", "a.start a.tick a.end a.start a.tick a.end"},
        CompositeCase{"RepeaterEndsOnFailure",
                      R"({"kind": "Repeater", "count": 5, "endOnFailure": true, "child": )" + T("a", "F") + "}", "F",
                      "a.start a.tick a.end"},
        CompositeCase{"RepeaterForever", R"({"kind": "Repeater", "forever": true, "child": )" + T("a", "F") + "}",
                      "RRRR", "a.start a.tick a.end a.start a.tick a.end a.start a.tick a.end a.start a.tick a.end"},
        CompositeCase{"NestedSelectorInSequence",
                      Of("Sequence", Of("Selector", T("a", "F") + "," + T("b", "RS")) + "," + T("c", "F")), "RF",
                      "a.start a.tick a.end b.start b.tick b.tick b.end c.start c.tick c.end"}),
    [](const auto& info) { return std::string(info.param.label); });

// A finished tree stays finished; one that restarts when complete begins again at its root on the next frame.
TEST_F(BtFixture, CompletedTreeStopsUnlessItRestarts) {
    // The file names must differ, since MakeTree writes trees/NAME.json and a second tree of the
    // same name would overwrite the first one's text.
    auto* once = MakeTree(R"({"root": )" + T("a", "S") + "}", "once", "Once");
    auto* again = MakeTree(R"({"root": )" + T("b", "S") + "}", "again", "Again");
    again->restartWhenComplete = true;
    // Step ticks the whole engine, so each call advances both trees; its argument only selects
    // whose letter is returned. Frame one journals a and then b, while frames two and three add b
    // alone.
    Step(*once);
    Step(*once);
    Step(*once);
    EXPECT_EQ(JournalText(), "a.start a.tick a.end b.start b.tick b.end b.start b.tick b.end b.start b.tick b.end");
    EXPECT_FALSE(once->running());
    // A restarting tree counts as running between runs while result() still holds the last
    // outcome, so Letter would report 'R' for it, not 'S'.
    EXPECT_TRUE(again->running());
    EXPECT_EQ(again->result(), engine::bt::TaskStatus::Success);
}

}  // namespace
}  // namespace vexa::test::bt
