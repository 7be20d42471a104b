/*
 * Calls methods of a test chest by name through TypeRegistry::Invoke and checks both the calls
 * that go through and the ones that are refused. The chest records each call as text, which lets
 * one assertion check the method and its argument together. Scalar arguments sit directly in the
 * case tables, while objects and assets are named by a token that the fixture resolves once it has
 * created them. A last test checks the argument kind, type and owner that the registry reports for
 * a method.
 */
#include "engine/reflect/MethodInfo.h"

#include <gtest/gtest.h>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/reflect/ReflectTestTypes.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::ArgumentKind;
using engine::AssetArgument;
using engine::MethodArgument;
using engine::ObjectArgument;
using engine::TypeRegistry;

class MethodInfoTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        chest_ = engine::SceneObject::Create("Chest")->AddComponent<Chest>();
        // A second chest, so that an argument can be told apart from the chest the method is
        // called on.
        other_ = engine::SceneObject::Create("Other")->AddComponent<Chest>();
        barrel_ = engine::SceneObject::Create("Barrel")->AddComponent<Barrel>();
        table_ = std::make_unique<LootTable>();
        table_->SetName("loot");
    }

    // What the argument kinds of the test cases name (they are made after the fixture's objects).
    MethodArgument Resolve(const std::string& token) {
        if (token == "other") return ObjectArgument{other_};
        if (token == "otherTransform") return ObjectArgument{&other_->transform()};
        if (token == "barrel") return ObjectArgument{barrel_};
        if (token == "table") return AssetArgument{table_.get()};
        // A typed null is not the same as no argument: this one says that an object reference was
        // given and is empty, whereas the plain {} at the end means nothing was passed. An unknown
        // token also ends up there.
        if (token == "nullObject") return ObjectArgument{};
        if (token == "nullAsset") return AssetArgument{};
        return {};
    }

    Chest* chest_ = nullptr;
    Chest* other_ = nullptr;
    Barrel* barrel_ = nullptr;
    std::unique_ptr<LootTable> table_;
};

struct InvokeCase {
    const char* method;
    // Used only when objectToken is null; otherwise the resolved token replaces it.
    MethodArgument argument;
    const char* objectToken;  // set: the argument is one of the fixture's objects
    const char* call;         // what the chest records
    friend void PrintTo(const InvokeCase& c, std::ostream* out) { *out << c.call; }
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MethodInfoInvokeTest : public MethodInfoTest, public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(MethodInfoInvokeTest, CallsTheMethodByNameWithItsArgument) {
    const InvokeCase& c = GetParam();
    // Resolved here and not in the table because the table's values are built before SetUp has
    // created any object.
    MethodArgument argument = c.objectToken != nullptr ? Resolve(c.objectToken) : c.argument;
    auto result = TypeRegistry::Invoke(*chest_, c.method, argument);
    ASSERT_TRUE(result) << result.error().message;
    // Comparing the whole list also proves that the method ran exactly once.
    EXPECT_EQ(chest_->calls, std::vector<std::string>{c.call});
}

// The float case expects the recorded text literally, so 2.5f appears with six decimals. Follow
// and UseTable accept a null reference and still run, recording "none".
INSTANTIATE_TEST_SUITE_P(MethodInfoTest, MethodInfoInvokeTest,
                         ::testing::Values(InvokeCase{"Interact", {}, nullptr, "Interact"},  // inherited, no argument
                                           InvokeCase{"SetRange", 2.5f, nullptr, "SetRange 2.500000"},       // float
                                           InvokeCase{"AddGold", 7, nullptr, "AddGold 7"},                   // int
                                           InvokeCase{"Label", std::string("Open"), nullptr, "Label Open"},  // string
                                           InvokeCase{"SetLocked", true, nullptr, "SetLocked true"},         // bool
                                           InvokeCase{
                                               "Follow", {}, "otherTransform", "Follow Other"},    // object by pointer
                                           InvokeCase{"Follow", {}, "nullObject", "Follow none"},  // a null object
                                           InvokeCase{"Attach", {}, "other", "Attach Other"},     // object by reference
                                           InvokeCase{"Track", {}, "other", "Track Other"},       // object as a Ref
                                           InvokeCase{"UseTable", {}, "table", "UseTable loot"},  // asset
                                           InvokeCase{"UseTable", {}, "nullAsset", "UseTable none"}));

struct InvokeErrorCase {
    const char* method;
    MethodArgument argument;
    const char* objectToken;
    const char* error;
    friend void PrintTo(const InvokeErrorCase& c, std::ostream* out) { *out << c.error; }
};

// Uses the same fixture as the successful calls, so a refusal can't be put down to a different
// setup.
class MethodInfoErrorTest : public MethodInfoTest, public ::testing::WithParamInterface<InvokeErrorCase> {};

TEST_P(MethodInfoErrorTest, RefusesWithAClearErrorAndCallsNothing) {
    const InvokeErrorCase& c = GetParam();
    MethodArgument argument = c.objectToken != nullptr ? Resolve(c.objectToken) : c.argument;
    auto result = TypeRegistry::Invoke(*chest_, c.method, argument);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message, c.error);
    // The argument must be rejected before the method is entered, not after a partial call.
    EXPECT_TRUE(chest_->calls.empty());
}

// Kinds must match exactly: even the int 2 is refused for a float parameter. The message names the
// type that declares the method, so SetRange called on a chest reports Interactable. A wrong kind
// reads "Chest.Follow takes ...", while the right kind with an unsuitable object reads
// "Chest.Follow: takes ...". Attach takes its object by reference and therefore refuses the null
// that Follow accepts.
INSTANTIATE_TEST_SUITE_P(
    MethodInfoTest, MethodInfoErrorTest,
    ::testing::Values(
        InvokeErrorCase{"Opn", {}, nullptr, "Chest has no method 'Opn'"},
        InvokeErrorCase{"Interact", 1.0f, nullptr, "Interactable.Interact takes no argument; got a float"},
        InvokeErrorCase{"SetRange", 2, nullptr, "Interactable.SetRange takes a float; got an int"},
        InvokeErrorCase{"AddGold", {}, nullptr, "Chest.AddGold takes an int; got no argument"},
        InvokeErrorCase{"Label", true, nullptr, "Chest.Label takes a string; got a bool"},
        InvokeErrorCase{"SetLocked", std::string("yes"), nullptr, "Chest.SetLocked takes a bool; got a string"},
        InvokeErrorCase{"Follow", {}, "barrel", "Chest.Follow: takes a Transform; got 'Barrel', a Barrel"},
        InvokeErrorCase{
            "Follow", {}, "table", "Chest.Follow takes an object reference (Transform); got an asset reference"},
        InvokeErrorCase{
            "UseTable", {}, "other", "Chest.UseTable takes an asset reference (LootTable); got an object reference"},
        InvokeErrorCase{"Attach", {}, "nullObject", "Chest.Attach: needs a Chest; got none"}));

TEST_F(MethodInfoTest, DescribesTheArgumentKind) {
    const engine::TypeInfo& chest = *TypeRegistry::Find<Chest>();
    EXPECT_EQ(chest.FindMethod("Interact")->argument(), ArgumentKind::None);
    // An inherited method is found through the derived type but still belongs to the base that
    // declared it.
    EXPECT_EQ(&chest.FindMethod("Interact")->owner(), TypeRegistry::Find<Interactable>());
    EXPECT_EQ(chest.FindMethod("UseTable")->argument(), ArgumentKind::Asset);
    EXPECT_EQ(chest.FindMethod("UseTable")->argumentType(), std::type_index(typeid(LootTable)));
    EXPECT_EQ(chest.FindMethod("Track")->argument(), ArgumentKind::Object);
    // Track declares an Interactable, a base of Chest, which is why passing a chest to it works.
    EXPECT_EQ(chest.FindMethod("Track")->argumentType(), std::type_index(typeid(Interactable)));
    // Lookup goes from a type to its bases, never down to derived types.
    EXPECT_EQ(TypeRegistry::Find<Interactable>()->FindMethod("AddGold"), nullptr);
}

}  // namespace
}  // namespace vexa::test
