/*
 * Checks who gets called when an event is raised, and in what order. Handlers are added under an
 * owner key and removed by it, or held by a subscription that ends them. Most tests append to a
 * log or bump a counter from the handlers and compare the result after a raise. The harder cases
 * change the handler list in the middle of a raise, destroy an owner, or let a handler throw.
 */
#include "engine/core/Event.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Event;

using EventTest = vexa::test::EngineFixture;

// Two methods with the same signature, so a handler can be told apart by method as well as by
// object. The log belongs to the test and has to outlive the listener.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void Other(int v) { log->push_back(name + " other:" + std::to_string(v)); }
};

TEST_F(EventTest, HandlersAreIdentifiedByOwnerAndMethodWithMultiplicity) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    // The same pair is added twice on purpose: duplicates are kept and called separately, and each
    // Remove takes away just one.
    e.Add(&a, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::Other);
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:1", "b:1", "a other:1"}));

    log.clear();
    e.Remove(&a, &Listener::OnValue);  // one occurrence
    e.Remove(&b, &Listener::Other);    // never added: nothing
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2", "a other:2"}));

    log.clear();
    e.Remove(&a, &Listener::OnValue);
    // By now no such pair is left, so this second removal does nothing, and the other two handlers
    // remain.
    e.Remove(&a, &Listener::OnValue);
    e.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b:3", "a other:3"}));
    EXPECT_EQ(e.Count(), 2);
}

TEST_F(EventTest, ChangesDuringARaiseFollowTheSnapshotRule) {
    std::vector<std::string> log;
    Event<> e;
    // These integers serve only as owner keys; what matters is that their addresses differ.
    int keyB = 0, keyC = 0;
    e.Add(&log, [&] {
        log.push_back("A");
        e.Remove(&keyB);                            // later in this raise: skipped
        e.Add(&keyC, [&] { log.push_back("C"); });  // waits for the next raise
    });
    e.Add(&keyB, [&] { log.push_back("B"); });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    log.clear();
    // Without this, the first handler would run again and add yet another C. With it gone, the log
    // shows just the one that was added during the earlier raise.
    e.Remove(&log);
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"C"}));
}

// The same rule for an event with more handlers than its small snapshot holds.
TEST_F(EventTest, ChangesDuringARaiseOfManyHandlersFollowTheSnapshotRule) {
    std::vector<std::string> log;
    Event<> e;
    // Sized once and never grown, because the addresses of the elements are the keys and growth
    // would move them.
    std::vector<int> keys(6);
    int added = 0;
    e.Add(&keys[0], [&] {
        log.push_back("0");
        e.Remove(&keys[5]);
        e.Add(&added, [&] { log.push_back("added"); });
    });
    // The index is captured by value, since the handlers run after the loop variable is gone.
    for (int i = 1; i < 6; ++i)
        e.Add(&keys[i], [&log, i] { log.push_back(std::to_string(i)); });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    log.clear();
    e.Remove(&keys[0]);
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3", "4", "added"}));
}

// A handler that takes itself out finishes its call normally, and the second raise finds nobody,
// so the count stays at 1.
TEST_F(EventTest, AHandlerMayRemoveItselfWhileRaised) {
    int calls = 0;
    Event<> e;
    e.Add(&calls, [&] {
        ++calls;
        e.Remove(&calls);
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, 1);
}

class Owner : public engine::Component {
public:
    int hits = 0;
    void Hit(int) { ++hits; }
};

TEST_F(EventTest, AHandlerOfADestroyedObjectIsSkippedAndPruned) {
    Event<int> e;
    auto* o = engine::SceneObject::Create("O")->AddComponent<Owner>();
    e.Add(o, &Owner::Hit);
    e.Raise(1);
    EXPECT_EQ(o->hits, 1);
    engine::Object::Destroy(&o->sceneObject());
    Tick();
    e.Raise(2);
    // The owner no longer exists, so its hit count cannot be read. The dropped handler shows in
    // the event's own count, which the raise has brought to zero.
    EXPECT_EQ(e.Count(), 0);
}

TEST_F(EventTest, SubscriptionsUnsubscribeWhenTheyEndEvenAfterTheEvent) {
    int calls = 0;
    auto e = std::make_unique<Event<>>();
    {
        auto sub = e->Subscribe([&] { ++calls; });
        e->Raise();
        EXPECT_TRUE(sub.active());
    }
    e->Raise();
    EXPECT_EQ(calls, 1);
    auto late = e->Subscribe([&] { ++calls; });
    // The subscription now outlives its event, so ending it must not reach into the destroyed one.
    e.reset();
    late.Reset();  // the event is gone: harmless
    EXPECT_FALSE(late.active());
}

TEST_F(EventTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Event<> e;
    int after = 0;
    // The counter doubles as the key here. The throwing handler is added first, so the count of 1
    // proves that the raise went on past it.
    e.Add(&after, [] { throw std::runtime_error("handler failed"); });
    auto sub = e.Subscribe([&] { ++after; });
    e.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 1);
    Event<int, std::string> empty;
    empty.Raise(1, "nobody listens");
}

}  // namespace
