/*
 * Tests the lock that keeps two copies of the game from using one data folder at the same time.
 * Locks are taken on a temporary folder, within this process and from a forked child, and a
 * further Acquire then probes whether the folder is free. A lock lasts as long as the object that
 * owns it, so scopes and resets in the tests decide when it is released.
 */
#include "engine/prefs/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "tests/engine/prefs/TempFolder.h"

namespace {

using engine::DataFolderLock;
using Kind = DataFolderLock::Kind;

// Each Acquire opens the folder anew, so two locks in one process meet as two processes' locks would.
TEST(DataFolderLockTest, OnePlayerOrManyReadersAtATime) {
    vexa::test::TempFolder folder;
    struct Case {
        Kind first, second;
        bool both;
    } cases[] = {
        {Kind::Exclusive, Kind::Exclusive, false},
        {Kind::Exclusive, Kind::Shared, false},
        {Kind::Shared, Kind::Exclusive, false},
        {Kind::Shared, Kind::Shared, true},
    };
    for (const Case& c : cases) {
        // Both locks end with the loop body, so the next row starts with a free folder.
        auto first = DataFolderLock::Acquire(folder.path(), c.first, 0);
        ASSERT_TRUE(first) << first.error().message;
        EXPECT_TRUE(first->held()) << first->whyNotHeld();
        auto second = DataFolderLock::Acquire(folder.path(), c.second, 50);
        EXPECT_EQ(bool(second), c.both);
        if (!second)
            EXPECT_NE(second.error().message.find("is in use by another copy of the game"), std::string::npos)
                << second.error().message;
    }
    // Each lock went with its object.
    EXPECT_TRUE(DataFolderLock::Acquire(folder.path(), Kind::Exclusive, 0));
}

TEST(DataFolderLockTest, ALockMovedKeepsHoldingAndGoesWithItsLastOwner) {
    vexa::test::TempFolder folder;
    std::optional<DataFolderLock> kept;
    {
        auto lock = DataFolderLock::Acquire(folder.path(), Kind::Exclusive, 0);
        ASSERT_TRUE(lock);
        // The moved-from lock dies at the end of this block. If its destructor still released the
        // folder, the Acquire after the block would succeed.
        kept = std::move(*lock);
    }
    EXPECT_FALSE(DataFolderLock::Acquire(folder.path(), Kind::Exclusive, 0));
    kept.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(folder.path(), Kind::Exclusive, 0));
}

// A copy of the game that is killed leaves no lock behind for the next start to trip over.
TEST(DataFolderLockTest, AKilledHolderLetsGo) {
    vexa::test::TempFolder folder;
    // The child reports over this pipe, so the parent does not probe before the lock has been
    // tried.
    int locked[2];
    ASSERT_EQ(::pipe(locked), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(locked[0]);
        // The child then sleeps with the lock in hand until SIGKILL, which lets no destructor run;
        // the system has to release it.
        auto lock = DataFolderLock::Acquire(folder.path(), Kind::Exclusive, 0);
        const char said = lock ? 'L' : 'F';
        (void)::write(locked[1], &said, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(locked[1]);
    char said = 0;
    // With the parent's write end closed, a child that died early gives 0 bytes here instead of a
    // wait without end.
    ASSERT_EQ(::read(locked[0], &said, 1), 1);
    ::close(locked[0]);
    ASSERT_EQ(said, 'L');
    EXPECT_FALSE(DataFolderLock::Acquire(folder.path(), Kind::Shared, 0));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // The child has been waited for by now, so its open files are gone.
    EXPECT_TRUE(DataFolderLock::Acquire(folder.path(), Kind::Exclusive, 0));
}

TEST(DataFolderLockTest, AFolderThatIsNotThereIsAFailure) {
    vexa::test::TempFolder folder;
    auto lock = DataFolderLock::Acquire(folder / "missing", Kind::Exclusive, 0);
    ASSERT_FALSE(lock);
    EXPECT_NE(lock.error().message.find("Could not open the data folder"), std::string::npos) << lock.error().message;
}

}  // namespace
