/*
 * Checks how a combined task ends when the tasks under it end in an order the test picks.
 * TaskCompletionSource objects stand in for real work: a test combines their tasks, ends the
 * sources by hand and looks at the result. No frame is stepped in between, so the combined task
 * must end within the call that ends the deciding source. Finish turns a table value into one of
 * three endings, which lets one parameterised body cover the pairs.
 */
#include <stdexcept>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/TaskCompletionSource.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Task;
using engine::TaskCompletionSource;

using TaskWhenTest = vexa::test::EngineFixture;

TEST_F(TaskWhenTest, WhenAllEndsWithTheLastAndGivesTheValuesInListOrder) {
    TaskCompletionSource<int> a, b, c;
    Task<std::vector<int>> all = engine::WhenAll({a.Task(), b.Task(), c.Task()});
    // The sources end as c, a, b, so values gathered by time would read 3, 1, 2. Only the order of
    // the list passed to WhenAll gives 1, 2, 3.
    c.SetResult(3);
    a.SetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult(2);
    EXPECT_EQ(all.Get(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskWhenTest, WhenAllOfNothingEndsAtOnce) {
    // No source is left to end these tasks, so they must already be complete when WhenAll returns,
    // or a caller would wait for ever.
    EXPECT_TRUE(engine::WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(engine::WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
}

enum class End { Value, Fault, Cancel };

// The message is used for a fault only; a value or a cancellation drops it.
void Finish(TaskCompletionSource<>& source, End end, const char* message) {
    switch (end) {
        case End::Value:
            source.SetResult();
            break;
        case End::Fault:
            source.SetException(std::make_exception_ptr(std::runtime_error(message)));
            break;
        case End::Cancel:
            source.SetCanceled();
            break;
    }
}

struct AllCase {
    const char* name;
    End first;
    End second;
    End expected;
};

class TaskWhenAllOutcomeTest : public vexa::test::EngineFixture, public ::testing::WithParamInterface<AllCase> {};

TEST_P(TaskWhenAllOutcomeTest, AFaultOutranksACancellationWhichOutranksSuccess) {
    const AllCase& c = GetParam();
    TaskCompletionSource<> first, second;
    Task<> all = engine::WhenAll({first.Task(), second.Task()});
    // The second finishes first, so a fault of the first task is reported by list order, not by time.
    Finish(second, c.second, "second");
    EXPECT_FALSE(all.IsCompleted());
    Finish(first, c.first, "first");
    EXPECT_EQ(all.IsCompletedSuccessfully(), c.expected == End::Value);
    EXPECT_EQ(all.IsFaulted(), c.expected == End::Fault);
    EXPECT_EQ(all.IsCanceled(), c.expected == End::Cancel);
    // In TwoFaults "second" is thrown into its source earlier, yet Get must rethrow "first". In
    // FaultAndCancel the first task is cancelled, so only the state is checked there and not the
    // message.
    if (c.first == End::Fault) {
        try {
            all.Get();
            ADD_FAILURE() << "the fault was not rethrown";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "first");
        }
    }
}

// The name of each case becomes the end of its test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TaskOutcomes, TaskWhenAllOutcomeTest,
                         ::testing::Values(AllCase{"BothSucceed", End::Value, End::Value, End::Value},
                                           AllCase{"OneCancelled", End::Value, End::Cancel, End::Cancel},
                                           AllCase{"FaultAndCancel", End::Cancel, End::Fault, End::Fault},
                                           AllCase{"TwoFaults", End::Fault, End::Fault, End::Fault}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TaskWhenTest, WhenAnyGivesTheIndexOfTheFirstToEndEvenWhenItFaulted) {
    TaskCompletionSource<int> a, b;
    Task<std::size_t> any = engine::WhenAny({a.Task(), b.Task()});
    EXPECT_FALSE(any.IsCompleted());
    // Task b has index 1 and ends first. Its fault must not come out of Get, and the later success
    // of a at index 0 must not change the answer.
    b.SetException(std::make_exception_ptr(std::runtime_error("b failed")));
    a.SetResult(1);
    EXPECT_EQ(any.Get(), 1u);
}

TEST_F(TaskWhenTest, WhenAnyOfNothingIsFaulted) {
    // An empty list has no index to give, so Get throws at once instead of waiting.
    EXPECT_THROW(engine::WhenAny(std::vector<Task<>>{}).Get(), std::invalid_argument);
}

}  // namespace
