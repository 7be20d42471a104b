// The quest events below the actors start every test, like every process, with no listener.
#include "game/core/level/QuestEvents.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"

namespace vexa::test {
namespace {

TEST(QuestEventsTest, AProcessResetDropsEveryListener) {
    int heard = 0;
    const auto count = [&](QuestProcessor*) { ++heard; };
    QuestEvents::QuestStarted.Add(&heard, count);
    QuestEvents::QuestProgressed.Add(&heard, count);
    QuestEvents::QuestClaimed.Add(&heard, count);

    engine::ProcessState::ResetAll();

    EXPECT_EQ(
        QuestEvents::QuestStarted.Count() + QuestEvents::QuestProgressed.Count() + QuestEvents::QuestClaimed.Count(),
        0);
    QuestEvents::QuestClaimed.Raise(nullptr);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace vexa::test
