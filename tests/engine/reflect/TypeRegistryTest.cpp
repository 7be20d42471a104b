/*
 * Checks what the type registry knows about the test hierarchy: lookups by name and by C++ type,
 * base links, field lists, factories and enums. The types come from the shared reflection test
 * header, and registration has already happened when a test starts, so the tests query the
 * registry without setting anything up. Two parameterised suites run tables of base and IsA cases.
 * Tests that make components or scene objects use the engine fixture, while the others need
 * nothing but the registry.
 */
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "tests/engine/reflect/ReflectTestTypes.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::TypeInfo;
using engine::TypeKind;
using engine::TypeRegistry;

// Reduces field entries to their names and keeps the order, so a test can compare a whole ordering
// at once and a failure prints the full list.
std::vector<std::string> Names(const std::vector<TypeInfo::FieldEntry>& fields) {
    std::vector<std::string> out;
    for (const auto& e : fields)
        out.push_back(e.field->name());
    return out;
}

const TypeInfo& Get(const char* name) {
    const TypeInfo* type = TypeRegistry::Find(name);
    EXPECT_NE(type, nullptr) << name;
    return *type;
}

TEST(TypeRegistryTest, HasNoRegistrationProblems) {
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // problems themselves.
    EXPECT_EQ(TypeRegistry::Problems(), std::vector<std::string>{});
}

// Types used only from content are found: the libraries are linked whole, so every registrar ran.
TEST(TypeRegistryTest, ListsEveryRegisteredTypeByName) {
    std::vector<std::string> names;
    for (const TypeInfo* t : TypeRegistry::Types())
        names.push_back(t->name());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // The names are looked up one by one, so further registered types do not break the test, but a
    // missing one is reported by name.
    for (const char* expected :
         {"AnimationCurve", "Barrel", "Chest", "Circle", "Component", "DataAsset", "Interactable", "Keyframe",
          "LinkRecord", "Linker", "LootTable", "Object", "SceneObject", "Shape", "Transform"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
}

TEST(TypeRegistryTest, FindsByNameAndByCppType) {
    const TypeInfo* byName = TypeRegistry::Find("Chest");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(TypeRegistry::Find<Chest>(), byName);
    EXPECT_EQ(TypeRegistry::Find(typeid(Chest)), byName);
    EXPECT_EQ(byName->cppType(), std::type_index(typeid(Chest)));
    EXPECT_EQ(TypeRegistry::Find("Nope"), nullptr);
    // Lookup by C++ type is exact: BigChest derives from Chest but is not registered itself, so
    // the result is null. Falling back to a base is what TypeOf does for a live object.
    EXPECT_EQ(TypeRegistry::Find<BigChest>(), nullptr);
}

struct BaseCase {
    const char* type;
    const char* base;  // null: a root
    TypeKind kind;
    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, which
    // it would otherwise show as raw bytes.
    friend void PrintTo(const BaseCase& c, std::ostream* out) { *out << c.type; }
};

class TypeRegistryBaseTest : public ::testing::TestWithParam<BaseCase> {};

TEST_P(TypeRegistryBaseTest, LinksTheBaseAndTheKind) {
    const TypeInfo& type = Get(GetParam().type);
    EXPECT_EQ(type.kind(), GetParam().kind);
    // A root has no base whose name could be compared, and a null expected name must not reach the
    // string comparison below.
    if (GetParam().base == nullptr) {
        EXPECT_EQ(type.base(), nullptr);
    } else {
        // Stops the test here when the link is missing, because the next line dereferences it.
        ASSERT_NE(type.base(), nullptr);
        EXPECT_EQ(type.base()->name(), GetParam().base);
    }
}

// The kind is not simply inherited from the root: Component and DataAsset both have Object as
// their base but report their own kinds, and their descendants report the same ones. Circle and
// Shape form a separate tree of records.
INSTANTIATE_TEST_SUITE_P(TypeRegistryTest, TypeRegistryBaseTest,
                         ::testing::Values(BaseCase{"Chest", "Interactable", TypeKind::Component},
                                           BaseCase{"Interactable", "Component", TypeKind::Component},
                                           BaseCase{"Transform", "Component", TypeKind::Component},
                                           BaseCase{"Component", "Object", TypeKind::Component},
                                           BaseCase{"LootTable", "DataAsset", TypeKind::DataAsset},
                                           BaseCase{"DataAsset", "Object", TypeKind::DataAsset},
                                           BaseCase{"SceneObject", "Object", TypeKind::Object},
                                           BaseCase{"Object", nullptr, TypeKind::Object},
                                           BaseCase{"Circle", "Shape", TypeKind::Record},
                                           BaseCase{"Shape", nullptr, TypeKind::Record}));

struct IsACase {
    const char* type;
    const char* other;
    bool isA;
    friend void PrintTo(const IsACase& c, std::ostream* out) { *out << c.type << " is a " << c.other; }
};

class TypeRegistryIsATest : public ::testing::TestWithParam<IsACase> {};

// The relation is directed: the first type must be the second or descend from it.
TEST_P(TypeRegistryIsATest, IsTheTypeOrDerived) {
    EXPECT_EQ(Get(GetParam().type).IsA(Get(GetParam().other)), GetParam().isA);
}

// The false cases cover a base asked about its derived type, types on separate branches such as
// Barrel and Interactable, and a record asked about Object.
INSTANTIATE_TEST_SUITE_P(TypeRegistryTest, TypeRegistryIsATest,
                         ::testing::Values(IsACase{"Chest", "Chest", true}, IsACase{"Chest", "Interactable", true},
                                           IsACase{"Chest", "Component", true}, IsACase{"Chest", "Object", true},
                                           IsACase{"Interactable", "Chest", false},
                                           IsACase{"LootTable", "Component", false},
                                           IsACase{"Barrel", "Interactable", false}, IsACase{"Circle", "Shape", true},
                                           IsACase{"Shape", "Circle", false}, IsACase{"Circle", "Object", false}));

TEST(TypeRegistryTest, FieldsComeBaseFirstInDeclarationOrder) {
    const TypeInfo& chest = Get("Chest");
    // The two fields of Interactable come first, then the four of Chest. The full order drops the
    // ignored _debugCounter and keeps the rest in place.
    EXPECT_EQ(Names(chest.fields()),
              (std::vector<std::string>{"_prompt", "_range", "_gold", "_loot", "_debugCounter", "isOpen"}));
    EXPECT_EQ(Names(chest.fullOrder()), (std::vector<std::string>{"_prompt", "_range", "_gold", "_loot", "isOpen"}));
    // Stored order goes by name across both classes, so _gold moves ahead of the inherited
    // _prompt. In byte order the underscore sorts before lower-case letters, which puts isOpen
    // last. The read order is the same without isOpen, which is read-only.
    EXPECT_EQ(Names(chest.storedOrder()), (std::vector<std::string>{"_gold", "_loot", "_prompt", "_range", "isOpen"}));
    EXPECT_EQ(Names(chest.readOrder()), (std::vector<std::string>{"_gold", "_loot", "_prompt", "_range"}));
    // Own fields leave out the inherited ones but still count the ignored and the read-only one:
    // _gold, _loot, _debugCounter and isOpen.
    EXPECT_EQ(chest.ownFields().size(), 4u);
    // The level counts steps up the hierarchy from the type asked: _prompt comes from
    // Interactable, one step up, and _gold from Chest itself.
    EXPECT_EQ(chest.fields()[0].level, 1);
    EXPECT_EQ(chest.fields()[2].level, 0);
}

TEST(TypeRegistryTest, DescribesEachField) {
    const TypeInfo& chest = Get("Chest");
    const engine::FieldInfo* loot = chest.FindField("_loot");
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(loot->kind(), engine::ValueKind::Reference);
    EXPECT_EQ(loot->flag(), engine::FieldFlag::Serialized);
    // Compares addresses, so the owner has to be the very TypeInfo the registry hands out, not an
    // equal copy.
    EXPECT_EQ(&loot->owner(), &chest);
    const engine::FieldInfo* prompt = chest.FindField("_prompt");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->kind(), engine::ValueKind::String);
    // An inherited field keeps the class that declared it as owner, even when it is found through
    // Chest.
    EXPECT_EQ(prompt->owner().name(), "Interactable");
    EXPECT_EQ(chest.FindField("isOpen")->flag(), engine::FieldFlag::ReadOnly);
    // An ignored field is still found by name, with its flag telling it apart. An unknown name
    // gives null.
    EXPECT_EQ(chest.FindField("_debugCounter")->flag(), engine::FieldFlag::Ignored);
    EXPECT_EQ(chest.FindField("nope"), nullptr);
}

class TypeRegistryObjectTest : public EngineFixture {};

TEST_F(TypeRegistryObjectTest, ComponentFactoryGoesThroughMakeComponent) {
    std::unique_ptr<engine::Object> made = Get("Chest").NewObject();
    auto* chest = dynamic_cast<Chest*>(made.get());
    ASSERT_NE(chest, nullptr);
    // The mask of an object made by the factory must match the one computed from the static type.
    // Chest overrides Update, so the mask cannot be zero.
    EXPECT_EQ(chest->hookMask(), engine::detail::HookMaskOf<Chest>());
    EXPECT_NE(chest->hookMask(), 0u);
}

TEST(TypeRegistryTest, OnlyConcreteTypesThatContentMayMakeHaveFactories) {
    EXPECT_TRUE(Get("Chest").canCreate());
    EXPECT_TRUE(Get("LootTable").canCreate());
    EXPECT_TRUE(Get("Circle").canCreate());
    EXPECT_FALSE(Get("Shape").canCreate());      // abstract
    EXPECT_FALSE(Get("Transform").canCreate());  // made by its scene object
    EXPECT_FALSE(Get("Component").canCreate());
    // A type without a factory answers null instead of failing. NewObject also answers null for
    // Circle, although Circle can be created, because a record does not derive from Object.
    EXPECT_EQ(Get("Shape").New(), nullptr);
    EXPECT_EQ(Get("Circle").NewObject(), nullptr);  // a record, not an object
    engine::InstancePtr circle = Get("Circle").New();
    ASSERT_NE(circle, nullptr);
    // The instance pointer does not carry the static type, so the cast is valid only because the
    // instance was made from Circle's own type info.
    EXPECT_EQ(static_cast<Circle*>(circle.get())->radius, 0.0f);
}

TEST_F(TypeRegistryObjectTest, AnObjectOfAnUnregisteredClassIsSeenAsItsNearestRegisteredBase) {
    engine::SceneObject* object = engine::SceneObject::Create("Vault");
    auto* big = object->AddComponent<BigChest>();
    // The object's dynamic type is BigChest, which has no entry, so the search goes up to Chest.
    EXPECT_EQ(TypeRegistry::TypeOf(*big), TypeRegistry::Find<Chest>());
    EXPECT_EQ(TypeRegistry::TypeOf(*object), TypeRegistry::Find<engine::SceneObject>());
    EXPECT_EQ(TypeRegistry::TypeOf(object->transform()), TypeRegistry::Find<engine::Transform>());
    // The conversion must give the same address as a static_cast to Chest, and null for a type the
    // object does not derive from.
    EXPECT_EQ(Get("Chest").FromObject(*big), static_cast<Chest*>(big));
    EXPECT_EQ(Get("Barrel").FromObject(*big), nullptr);
}

TEST(EnumInfoTest, ListsValuesInAscendingOrderAndLooksUpBothWays) {
    const engine::EnumInfo* info = TypeRegistry::FindEnum<Threat>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(TypeRegistry::FindEnum("Threat"), info);
    EXPECT_EQ(info->name(), "Threat");
    std::vector<std::pair<std::string, std::int64_t>> members;
    // Copied into pairs because these can be compared and printed as one list.
    for (const auto& m : info->members())
        members.emplace_back(m.name, m.value);
    EXPECT_EQ(members, (std::vector<std::pair<std::string, std::int64_t>>{{"Low", -5}, {"Mid", 0}, {"High", 10}}));
    EXPECT_EQ(info->NameOf(10), "High");
    // A number between two members has no name: 3 is not rounded to Mid or High. Names are matched
    // with case, so "low" finds nothing.
    EXPECT_EQ(info->NameOf(3), std::nullopt);
    EXPECT_EQ(info->ValueOf("Low"), -5);
    EXPECT_EQ(info->ValueOf("low"), std::nullopt);
    EXPECT_EQ(TypeRegistry::DisplayName(typeid(Threat)), "Threat");
}

}  // namespace
}  // namespace vexa::test
