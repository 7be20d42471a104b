/*
 * Checks that calls written in scene JSON become working method calls on a switch's onFlip list.
 * Every test goes through Load, which puts the given list into one fixed room, and then either
 * invokes the list and reads the lamp or pole, or expects the load itself to fail. Methods and
 * arguments are checked at load time, so Invoke meets only calls that could be bound.
 */
#include "engine/reflect/EventList.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Scene.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/ContentFixture.h"

namespace {

using engine::SceneManager;
using engine::SceneObject;
using vexa::test::content::Lamp;
using vexa::test::content::Switch;

class EventListTest : public vexa::test::ContentFixture {
protected:
    // The text is spliced in unchecked as the value of onFlip, so a case can also pass something
    // that is not a list. The lamp is the switch's child and is cloned with it; the pole is a
    // second root.
    std::shared_ptr<engine::AsyncOperation> Load(const std::string& calls) {
        return LoadScene("Room",
                         R"({"objects": [
            {"id": 1, "name": "Switch", "components": [{"type": "TestSwitch", "fields": {"onFlip": )" +
                             calls +
                             R"(}}]},
            {"id": 2, "name": "Lamp", "parent": 1, "components": [{"type": "TestLamp"}]},
            {"id": 3, "name": "Pole"}]})",
                         engine::LoadSceneMode::Single);
    }
};

TEST_F(EventListTest, AuthoredCallsReachTheirMethodsWithTheirArguments) {
    auto op = Load(R"([
        {"object": 2, "component": "TestLamp", "method": "SetLit", "arg": true},
        {"object": 2, "component": "TestLamp", "method": "Blink"},
        {"object": 2, "component": "TestLamp", "method": "Blink"},
        {"object": 2, "component": "TestLamp", "method": "Follow", "arg": {"object": 3}},
        {"object": 2, "component": "TestLamp", "method": "SetLevel"}])");
    ASSERT_FALSE(op->failed()) << op->error();
    SceneObject* sw = op->scene()->GetRootObjects()[0];
    Lamp* lamp = sw->transform().GetChild(0)->sceneObject().GetComponent<Lamp>();
    // The 0.75 reaches only SetLevel, the one call with a parameter and no "arg"; SetLit keeps its
    // authored true.
    sw->GetComponent<Switch>()->onFlip.Invoke(0.75f);
    EXPECT_TRUE(lamp->lit);
    EXPECT_EQ(lamp->blinks, 2);
    ASSERT_NE(lamp->followed, nullptr);
    EXPECT_EQ(lamp->followed->sceneObject().name(), "Pole");
    EXPECT_FLOAT_EQ(lamp->level, 0.75f);  // no "arg": the caller's value

    // A clone's calls go to the clone's own lamp.
    SceneObject* copy = engine::Instantiate(*sw);
    Lamp* copyLamp = copy->transform().GetChild(0)->sceneObject().GetComponent<Lamp>();
    copy->GetComponent<Switch>()->onFlip.Invoke();
    // The original lamp already stood at 2 when it was cloned. The copy still ends at 2 and not 4,
    // because blinks is not a reflected field and starts from 0.
    EXPECT_EQ(copyLamp->blinks, 2);
    EXPECT_EQ(lamp->blinks, 2);

    // A destroyed target is passed by.
    engine::Object::Destroy(copy);
    Tick();
    sw->GetComponent<Switch>()->onFlip.Invoke();
    // The list holds Blink twice, so this second Invoke on the original gives 2 + 2 = 4.
    EXPECT_EQ(lamp->blinks, 4);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 0);
}

// A call on an object without a component shows or hides it (a gate opening, an item appearing).
TEST_F(EventListTest, AuthoredCallsShowAndHideSceneObjects) {
    auto op = Load(R"([{"object": 3, "method": "SetActive", "arg": false}, {"object": 2, "method": "SetActive",
                        "arg": true}])");
    ASSERT_FALSE(op->failed()) << op->error();
    SceneObject* sw = op->scene()->GetRootObjects()[0];
    SceneObject* pole = op->scene()->GetRootObjects()[1];
    SceneObject& lamp = sw->transform().GetChild(0)->sceneObject();
    // Hidden by hand first, so that the authored true has something to change.
    lamp.SetActive(false);
    sw->GetComponent<Switch>()->onFlip.Invoke();
    EXPECT_FALSE(pole->activeSelf());
    EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(EventListTest, ACallThatCannotBeMadeFailsTheLoad) {
    // SetLit without "arg" is refused, while SetLevel without one loads in the first test: a float
    // from the caller can fill a float parameter but not a bool.
    struct Case {
        const char* calls;
        const char* message;
    } cases[] = {
        {R"([{"object": 2, "component": "TestLamp", "method": "Explode"}])", "TestLamp has no method 'Explode'"},
        {R"([{"object": 2, "component": "TestLamp", "method": "SetLit", "arg": 3}])",
         "TestLamp.SetLit takes a bool; \"arg\" is 3"},
        {R"([{"object": 2, "component": "TestLamp", "method": "SetLit"}])", "give it an \"arg\""},
        {R"([{"object": 2, "component": "TestLamp", "method": "Blink", "arg": 1}])", "TestLamp.Blink takes"},
        {R"([{"object": 9, "method": "Blink"}])", "there is no object 9"},
        {R"([{"object": 2, "component": "TestLamp"}])", "a call needs a \"method\""},
        {R"({"object": 2})", "expected a list of calls"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calls);
        auto op = Load(c.calls);
        ASSERT_TRUE(op->failed());
        EXPECT_NE(op->error().find(c.message), std::string::npos) << op->error();
        // Whatever the mistake, the error must also name the field that holds the list.
        EXPECT_NE(op->error().find("onFlip"), std::string::npos) << op->error();
    }
}

}  // namespace
