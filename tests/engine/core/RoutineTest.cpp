/*
 * Checks coroutines that a component starts: when each kind of wait resumes within the frame, how
 * routines await one another, and what ends them. StartRoutine runs the body at once up to its
 * first unfinished wait, and later frames carry it on. Routines report through the shared hook
 * journal or through references to a test's locals, which must outlive them. FrameGuard shows when
 * a coroutine's frame is freed.
 */
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HookRecorder.h"
#include "tests/support/PollUntil.h"

namespace {

using engine::Routine;
using engine::SceneObject;
using vexa::test::HookJournal;
using vexa::test::TakeJournal;

class RoutineTest : public vexa::test::EngineFixture {
protected:
    // The base comes first because Create needs a running engine. The last line drops the entries
    // from the host's own creation, so tests start with an empty journal.
    void SetUp() override {
        EngineFixture::SetUp();
        object = SceneObject::Create("Host");
        host = object->AddComponent<vexa::test::HookRecorder>();
        host->label = "host";
        TakeJournal();
    }
    // Frames run until `done` is set, at most `limit`; returns how many ran.
    int FramesUntil(const bool& done, int limit = 200) {
        // A result equal to the limit can also mean that the flag was never set, which the timed
        // table uses for its endless wait.
        return vexa::test::PollUntil(
                   "the routine is done", [&done] { return done; }, vexa::test::Poll::Frames(limit))
            .frames();
    }
    SceneObject* object = nullptr;
    vexa::test::HookRecorder* host = nullptr;
};

// Sets a flag when the coroutine frame is destroyed, to show a stopped routine is freed.
struct FrameGuard {
    // Shared with the test, because the flag is read after the coroutine frame that held the guard
    // is gone.
    std::shared_ptr<bool> freed;
    ~FrameGuard() {
        if (freed) *freed = true;
    }
};

// The label is taken by value so that it is kept in the coroutine frame; a reference to the
// caller's temporary would dangle after the first wait.
Routine Mark(std::string label) {
    HookJournal().push_back(label + ":begin");
    co_await engine::NextFrame{};
    HookJournal().push_back(label + ":after NextFrame");
}

TEST_F(RoutineTest, TheBodyRunsAtOnceAndResumesAfterUpdateOfTheNextFrame) {
    host->StartRoutine(Mark("r"));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"r:begin"}));
    Tick();
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"host:Start", "host:Update", "r:after NextFrame", "host:LateUpdate"}));
}

Routine EndOfFrameRoutine() {
    co_await engine::EndOfFrame{};
    HookJournal().push_back("r:EndOfFrame");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    // This frame uses up the host's Start, so the journal below shows a plain frame.
    Tick();
    TakeJournal();
    host->StartRoutine(EndOfFrameRoutine());
    EXPECT_TRUE(TakeJournal().empty());
    // Started outside a frame: the next frame's end.
    Tick();
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"host:FixedUpdate", "host:Update", "host:LateUpdate", "r:EndOfFrame"}));
}

// The wait is copied into the coroutine, but the flag is the caller's own.
Routine Wait(engine::WaitSeconds w, bool& done) {
    co_await w;
    done = true;
}
Routine WaitReal(engine::WaitRealSeconds w, bool& done) {
    co_await w;
    done = true;
}

struct TimedCase {
    const char* name;
    bool real;
    float seconds;
    float timeScale;
    int expectedFrames;  // at 60 frames a second; 200 means never
};

TEST_F(RoutineTest, TimedWaitsTable) {
    const TimedCase cases[] = {
        {"scaled 0.5 s at scale 1", false, 0.5f, 1.0f, 30},
        {"scaled 0.5 s at scale 0.5", false, 0.5f, 0.5f, 60},
        {"scaled 0.5 s at scale 0 never ends", false, 0.5f, 0.0f, 200},
        {"scaled 0 s lasts to the next frame", false, 0.0f, 1.0f, 1},
        {"real 0.5 s at scale 0", true, 0.5f, 0.0f, 30},
        {"real 0 s lasts to the next frame", true, 0.0f, 1.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp makes a new object and host, so both pointers change with each case.
        TearDown();
        SetUp();
        engine::Time::SetTimeScale(c.timeScale);
        bool done = false;
        if (c.real)
            host->StartRoutine(WaitReal(engine::WaitRealSeconds(c.seconds), done));
        else
            host->StartRoutine(Wait(engine::WaitSeconds(c.seconds), done));
        // Even a wait of 0 s suspends, so no case may be done before a frame has run.
        EXPECT_FALSE(done);
        EXPECT_EQ(FramesUntil(done), c.expectedFrames);
    }
}

Routine Until(std::function<bool()> p, bool& done) {
    co_await engine::WaitUntil(std::move(p));
    done = true;
}
Routine While(std::function<bool()> p, bool& done) {
    co_await engine::WaitWhile(std::move(p));
    done = true;
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckAtOnceThenEachFrame) {
    bool done = false;
    host->StartRoutine(Until([] { return true; }, done));
    // A condition that already holds does not suspend at all: the flag is set before StartRoutine
    // returns.
    EXPECT_TRUE(done);

    int counter = 0;
    done = false;
    host->StartRoutine(Until([&] { return counter >= 3; }, done));
    // The third pass raises the counter to 3 before its frame, so that frame's check ends the
    // wait.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(done);
        ++counter;
        Tick();
    }
    EXPECT_TRUE(done);

    bool holding = true;
    done = false;
    host->StartRoutine(While([&] { return holding; }, done));
    Frames(5);
    EXPECT_FALSE(done);
    holding = false;
    Tick();
    EXPECT_TRUE(done);
}

// Never ends by itself; it runs until it is stopped or its engine goes.
Routine FixedWaiter(int& steps) {
    for (;;) {
        co_await engine::FixedStep{};
        ++steps;
    }
}

TEST_F(RoutineTest, FixedStepWaitsFollowTheFixedSteps) {
    int steps = 0;
    host->StartRoutine(FixedWaiter(steps));
    Frames(60);  // one second: 50 steps of 0.02 s
    EXPECT_EQ(steps, 50);
    engine::Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(steps, 50);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child begin");
    co_await engine::NextFrame{};
    log.push_back("child end");
}
Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent begin");
    // The child starts within this await. When it ends, the parent goes on in the same frame.
    co_await Child(log);
    log.push_back("parent after child");
}
Routine Instant(std::vector<std::string>& log) {
    log.push_back("instant");
    co_return;
}
Routine ParentOfInstant(std::vector<std::string>& log) {
    // A child that never suspends costs its parent no frame.
    co_await Instant(log);
    log.push_back("parent continues at once");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChildAndResumesWhenItEnds) {
    std::vector<std::string> log;
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin"}));
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent after child"}));

    log.clear();
    host->StartRoutine(ParentOfInstant(log));
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "parent continues at once"}));
}

Routine WaitForOther(engine::RoutineHandle other, bool& done) {
    co_await engine::WaitRoutine{other};
    done = true;
}
Routine Forever(std::shared_ptr<bool> freed) {
    // Lives in the coroutine frame. As the loop has no end, its destructor can run only when that
    // frame is destroyed.
    FrameGuard guard{std::move(freed)};
    for (;;)
        co_await engine::NextFrame{};
}

TEST_F(RoutineTest, StoppingARoutineFreesItAndReleasesItsWaiters) {
    auto freed = std::make_shared<bool>(false);
    auto h = host->StartRoutine(Forever(freed));
    bool done = false;
    host->StartRoutine(WaitForOther(h, done));
    Frames(3);
    EXPECT_FALSE(done);
    host->StopRoutine(h);
    // Stopping frees the routine at once, without a frame, while the routine that waits for it
    // resumes in the next one.
    EXPECT_TRUE(*freed);
    Tick();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
    auto freedA = std::make_shared<bool>(false);
    host->StartRoutine(Forever(freedA));
    object->SetActive(false);
    EXPECT_TRUE(*freedA);
    object->SetActive(true);
    // Turning the object on again does not bring the stopped routine back.
    EXPECT_EQ(engine::Engine::Instance().routines().runningCount(), 0u);

    auto freedB = std::make_shared<bool>(false);
    host->StartRoutine(Forever(freedB));
    engine::Object::Destroy(object);
    EXPECT_FALSE(*freedB);  // destruction waits for the frame's end
    Tick();
    EXPECT_TRUE(*freedB);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentKeepsItsRoutines) {
    int steps = 0;
    host->StartRoutine(FixedWaiter(steps));
    // Unlike deactivating the object, this leaves the routine running, and it still sees all 50
    // steps of one second.
    host->SetEnabled(false);
    Frames(60);
    EXPECT_EQ(steps, 50);
}

TEST_F(RoutineTest, AnInactiveObjectRefusesToStartARoutine) {
    object->SetActive(false);
    bool done = false;
    // This condition would set the flag at once, so a false flag shows that the body never began.
    // The caller gets an empty handle and one error is logged.
    auto h = host->StartRoutine(Until([] { return true; }, done));
    EXPECT_FALSE(h);
    EXPECT_FALSE(done);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

Routine Throws() {
    co_await engine::NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    host->StartRoutine(Throws());
    Tick();
    // The first frame throws; a second shows that the routine is not resumed and nothing more is
    // logged.
    Tick();
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 1);
    EXPECT_EQ(engine::Engine::Instance().routines().runningCount(), 0u);
}

Routine StopsItself(vexa::test::HookRecorder* self, std::shared_ptr<bool> freed) {
    FrameGuard guard{std::move(freed)};
    co_await engine::NextFrame{};
    // The coroutine frame cannot be freed while its code is running, so the stop takes hold at the
    // next co_await, which never returns.
    self->sceneObject().SetActive(false);  // stops this very routine while it runs
    HookJournal().push_back("still runs to its next wait");
    co_await engine::NextFrame{};
    HookJournal().push_back("never");
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    auto freed = std::make_shared<bool>(false);
    host->StartRoutine(StopsItself(host, freed));
    Tick();
    auto j = TakeJournal();
    EXPECT_NE(std::find(j.begin(), j.end(), "still runs to its next wait"), j.end());
    // Freed within the same frame that ran the body, as soon as it reached its second wait.
    EXPECT_TRUE(*freed);
    // Activating the object and running two more frames must not wake the ended routine.
    object->SetActive(true);
    Frames(2);
    j = TakeJournal();
    EXPECT_EQ(std::find(j.begin(), j.end(), "never"), j.end());
}

}  // namespace
