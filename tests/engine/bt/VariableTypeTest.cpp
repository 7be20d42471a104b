#include <gtest/gtest.h>

#include <string>

#include "engine/bt/TreeDefinition.h"
#include "engine/bt/VariableTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "tests/engine/bt/BtFixture.h"

namespace vexa::test::bt {
namespace {

// A component type and an enum that game code would register as variable types.
class Beacon : public engine::Component {};
enum class Signal { Quiet = 0, Loud = 3 };

// "ReadBeacon": journals the beacon's object name (or null), the signal as a number and what "anything" holds.
class ReadBeacon : public engine::bt::Task {
public:
    engine::bt::SharedVariable<Beacon*> beacon;
    engine::bt::SharedVariable<Signal> signal;
    engine::bt::SharedObject anything;
    engine::bt::TaskStatus OnTick() override {
        Beacon* b = beacon.Value();
        engine::Object* a = anything.Value();
        const char* what = a == nullptr                                    ? "null"
                           : dynamic_cast<engine::Template*>(a) != nullptr ? "template"
                           : dynamic_cast<Beacon*>(a) != nullptr           ? "beacon"
                                                                           : "other";
        Journal().push_back((b != nullptr ? b->sceneObject().name() : std::string("null")) + "/" +
                            std::to_string(static_cast<int>(signal.Value())) + "/" + what);
        return engine::bt::TaskStatus::Success;
    }
    static void Reflect(engine::bt::TaskBuilder<ReadBeacon>& t) {
        t.Input("beacon", &ReadBeacon::beacon)
            .Input("signal", &ReadBeacon::signal)
            .Input("anything", &ReadBeacon::anything);
    }
};

const bool registered = [] {
    engine::bt::VariableTypes::RegisterObjectType<Beacon>("Beacon");
    engine::bt::VariableTypes::RegisterEnumType<Signal>("Signal");
    return true;
}();
const engine::bt::TaskRegistrar<ReadBeacon> readBeacon("ReadBeacon");

// Registered types are named in files like the runtime's own: a typed variable holds only its type, a plain Object
// variable binds to a typed input (and reads null for another type), enums travel as their numbers, and an object
// literal may name a template.
TEST_F(BtFixture, GameRegisteredTypesBindAndCheck) {
    ASSERT_TRUE(registered);
    Write("templates/flare.json", R"({"objects": [{"id": 1, "name": "Flare"}]})");
    auto* tree = MakeTree(R"({"variables": [{"name": "beacon", "type": "Beacon"}, {"name": "loose", "type": "Object"},
        {"name": "signal", "type": "Signal", "value": 3}],
        "root": {"kind": "Sequence", "children": [
            {"kind": "ReadBeacon", "inputs": {"beacon": {"var": "beacon"}, "signal": {"var": "signal"},
                                              "anything": {"template": "templates/flare.json"}}},
            {"kind": "ReadBeacon", "inputs": {"beacon": {"var": "loose"}, "anything": {"var": "beacon"}}}]}})");
    auto* tower = engine::SceneObject::Create("Tower");
    auto* beacon = tower->AddComponent<Beacon>();
    EXPECT_FALSE(tree->SetVariable("beacon", tower));
    EXPECT_TRUE(tree->SetVariable("beacon", beacon));
    EXPECT_TRUE(tree->SetVariable("loose", &tower->transform()));
    Step(*tree);
    EXPECT_EQ(JournalText(), "Tower/3/template null/0/beacon");
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_NE(Logged()[0].find("is not a Beacon"), std::string::npos) << Logged()[0];
}

// Two different registered types do not bind to each other, nor a runtime type to a registered one.
TEST_F(BtFixture, TypedInputRefusesAnotherTypedVariable) {
    ASSERT_TRUE(registered);
    Write("trees/bad.json", R"({"variables": [{"name": "pivot", "type": "Transform"}],
        "root": {"kind": "ReadBeacon", "inputs": {"beacon": {"var": "pivot"}}}})");
    auto loaded = engine::bt::TreeDefinition::Load("trees/bad.json");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().message.find("the variable pivot is a Transform, the input takes a Beacon"),
              std::string::npos)
        << loaded.error().message;
}

}  // namespace
}  // namespace vexa::test::bt
