// Components that exist to raise authored event lists, loaded from content: animation events by index, a stopped
// particle system, and enabling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/scene/AnimationActions.h"
#include "framework/scene/EnableEvent.h"
#include "framework/scene/ParticleCallback.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {

// What the lists call: it notes each call's argument.
class RelayJournal : public engine::Component {
public:
    // Static, because the scene loader makes the component and the tests read the calls without
    // needing the instance. It outlives each test, so SetUp has to empty it.
    static inline std::vector<std::string> calls;
    void Note(std::string what) { calls.push_back(std::move(what)); }
    // Registers the method under the name that the JSON entries give, which is how a loaded list
    // finds it.
    static void Reflect(engine::TypeBuilder<RelayJournal>& t) { t.Method("Note", &RelayJournal::Note); }
};

namespace {

// Built at namespace scope, so the type is registered before any test loads a scene. The name must
// match the one used in Load and Call.
const engine::TypeRegistrar<RelayJournal> journal("RelayTest.Journal");

// Builds one entry of an event list, aimed at the journal on the object with id 1. The text is
// pasted in without escaping, so it must hold no quotes or backslashes.
std::string Call(const std::string& what) {
    return R"({"object": 1, "component": "RelayTest.Journal", "method": "Note", "arg": ")" + what + R"("})";
}

class EventRelaysTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        RelayJournal::calls.clear();
    }
    // Puts the journal on the same object as the components under test, so the entries made by
    // Call find their target. Returns null after a recorded failure.
    engine::SceneObject* Load(const std::string& components) {
        auto op = LoadScene("Relays", R"({"objects": [{"id": 1, "name": "Thing", "components": [
            {"type": "RelayTest.Journal"}, )" +
                                          components + "]}]}");
        EXPECT_FALSE(op->failed()) << op->error();
        return op->failed() ? nullptr : op->scene()->GetRootObjects().at(0);
    }
};

TEST_F(EventRelaysTest, AnimationActionsRaiseTheListAtTheEventsIndexOnly) {
    // The field is a list of lists: index 0 holds step alone, index 1 holds roar and again.
    engine::SceneObject* thing = Load(R"({"type": "AnimationActions", "fields": {"actions": [[)" + Call("step") +
                                      "], [" + Call("roar") + "," + Call("again") + "]]}}");
    ASSERT_NE(thing, nullptr);
    auto* actions = thing->GetComponent<AnimationActions>();
    // Index 1 raises its two calls in order and 0 raises step. -1, 99 and 2, which is one past the
    // end, raise nothing and do not stop the calls after them.
    for (const int i : {1, -1, 2, 0, 99})
        actions->CallEvent(i);
    EXPECT_EQ(RelayJournal::calls, (std::vector<std::string>{"roar", "again", "step"}));
}

TEST_F(EventRelaysTest, ParticleCallbackHearsTheSystemStop) {
    engine::SceneObject* thing = Load(R"({"type": "ParticleSystem", "fields": {"main": {"duration": 0.5,
        "loop": false, "stopAction": "Callback"}}}, {"type": "ParticleCallback", "fields": {"action": [)" +
                                      Call("stopped") + "]}}");
    ASSERT_NE(thing, nullptr);
    // Loading alone must not raise the list; only the stop may.
    EXPECT_TRUE(RelayJournal::calls.empty());
    // No tick runs before the check, so the callback has to arrive within this call. Clearing
    // leaves no live particles to wait for.
    thing->GetComponent<engine::ParticleSystem>()->Stop(true,
                                                        engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(RelayJournal::calls, std::vector<std::string>{"stopped"});
    // Without a list nothing is raised and nothing fails.
    thing->GetComponent<ParticleCallback>()->action = {};
    // Started again so that the second stop acts on a running system; the count staying at one
    // then comes from the empty list.
    thing->GetComponent<engine::ParticleSystem>()->Play();
    thing->GetComponent<engine::ParticleSystem>()->Stop(true,
                                                        engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(RelayJournal::calls.size(), 1u);
}

TEST_F(EventRelaysTest, EnableEventRaisesOnEveryEnableUntilItRemovesItself) {
    engine::SceneObject* thing =
        Load(R"({"type": "EnableEvent", "fields": {"whenEnabled": [)" + Call("enabled") + "]}}");
    ASSERT_NE(thing, nullptr);
    thing->SetActive(false);
    thing->SetActive(true);
    auto* relay = thing->GetComponent<EnableEvent>();
    relay->SetEnabled(false);
    relay->SetEnabled(true);
    // One call each from the load, from switching the object back on and from switching the
    // component back on. The two switch-offs add none.
    EXPECT_EQ(RelayJournal::calls, (std::vector<std::string>{"enabled", "enabled", "enabled"}));
    relay->DestroyThisComponent();
    // The removal is looked for only after a frame has run, since destroying need not take effect
    // within the call.
    Tick();
    EXPECT_EQ(thing->GetComponent<EnableEvent>(), nullptr);
    EXPECT_NE(thing->GetComponent<RelayJournal>(), nullptr) << "only the component goes";
}

}  // namespace
}  // namespace vexa::test
