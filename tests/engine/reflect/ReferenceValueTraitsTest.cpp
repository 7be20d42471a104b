#include "engine/reflect/ReferenceValueTraits.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/json/JsonReader.h"
#include "engine/json/StoredJson.h"
#include "engine/reflect/IReferenceResolver.h"
#include "engine/reflect/IReferenceWriter.h"
#include "engine/reflect/TypeInfo.h"
#include "tests/engine/reflect/ReflectTestTypes.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::JsonReader;
using engine::Object;
using engine::ReadContext;
using engine::ReadOptions;

// Resolves references the way the content loader does: ids of the file's objects, components by type name,
// assets and templates by path.
class FakeResolver : public engine::IReferenceResolver {
public:
    // The keys are tried in a fixed order, asset, template, then object, and the first one present
    // decides. Failures come back without a field name, which the reading code puts in front: "no
    // object 9 in this file" becomes "_targets[1]: no object 9 in this file".
    engine::Result<Object*> Resolve(const nlohmann::json& reference, const engine::ReferenceRequest&) override {
        if (auto asset = reference.find("asset"); asset != reference.end()) {
            auto it = assets.find(asset->get<std::string>());
            if (it == assets.end()) return engine::Fail("no asset " + asset->get<std::string>());
            return it->second;
        }
        if (auto path = reference.find("template"); path != reference.end()) {
            auto it = templates.find(path->get<std::string>());
            if (it == templates.end()) return engine::Fail("no template " + path->get<std::string>());
            return it->second;
        }
        auto id = reference.find("object");
        // The type is checked before get<int>() so that a non-integer id becomes an error result.
        if (id == reference.end() || !id->is_number_integer()) return engine::Fail("not a reference");
        auto it = objects.find(id->get<int>());
        if (it == objects.end()) return engine::Fail("no object " + std::to_string(id->get<int>()) + " in this file");
        auto component = reference.find("component");
        // With an id alone the reference means the scene object itself; a component name narrows
        // it to one of its components.
        if (component == reference.end()) return it->second;
        // An unregistered name gives null here, so the loop matches nothing and the call ends in
        // the "has no" error below.
        const engine::TypeInfo* type = engine::TypeRegistry::Find(component->get<std::string>());
        for (const auto& c : it->second->components())
            if (type != nullptr && type->FromObject(*c) != nullptr) return c.get();
        return engine::Fail("object " + std::to_string(id->get<int>()) + " has no " + component->get<std::string>());
    }

    // These maps hold plain pointers; the tests must keep the targets alive while references are
    // resolved.
    std::map<int, engine::SceneObject*> objects;
    std::map<std::string, Object*> assets;
    std::map<std::string, Object*> templates;
};

// Writes references back as ids, the inverse of the resolver.
class FakeReferenceWriter : public engine::IReferenceWriter {
public:
    // Searches by address: first the object itself, then its components. For the fixture's door
    // with id 7, its chest becomes {"component":"Chest","object":7}, with the keys in that order
    // because nlohmann::json sorts them.
    engine::Result<nlohmann::json> Describe(const Object& target, const engine::ReferenceRequest&) override {
        for (const auto& [id, object] : objects) {
            if (object == &target) return nlohmann::json{{"object", id}};
            // TypeOf looks at the actual component, so the name written is that of its concrete
            // type and not of the field's type.
            for (const auto& c : object->components())
                if (c.get() == &target)
                    return nlohmann::json{{"component", engine::TypeRegistry::TypeOf(*c)->name()}, {"object", id}};
        }
        // A target outside the map is an error and not a null, so a link can't vanish unnoticed.
        return engine::Fail("'" + target.name() + "' is not in this file");
    }
    std::map<int, engine::SceneObject*> objects;
};

class ReferenceValueTraitsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        door_ = engine::SceneObject::Create("Door");
        // The door carries both a Barrel, which implements IDamageable, and a Chest, which
        // doesn't, so the same id serves for matching and mismatching references.
        barrel_ = door_->AddComponent<Barrel>();
        chest_ = door_->AddComponent<Chest>();
        pickup_ = engine::SceneObject::CreatePrototype("Pickup");
        loot_ = std::make_unique<LootTable>();
        loot_->SetName("loot");
        resolver_.objects = {{7, door_}};
        resolver_.assets = {{"assets/loot.json", loot_.get()}};
        resolver_.templates = {{"templates/pickup.json", pickup_}};
        // Only a pointer is stored; resolver_ is a member of the same fixture and outlives each
        // read.
        options_.resolver = &resolver_;
        linker_ = engine::SceneObject::Create("Linker")->AddComponent<Linker>();
    }

    // Reads `text` into the linker the way the content loader would, returning the errors.
    std::string Read(const char* text, ReadOptions options) {
        ReadContext ctx(options);
        JsonReader::ReadObject(*linker_, nlohmann::json::parse(text), ctx);
        return ctx.ErrorText();
    }

    engine::SceneObject* door_ = nullptr;
    engine::SceneObject* pickup_ = nullptr;
    Barrel* barrel_ = nullptr;
    Chest* chest_ = nullptr;
    Linker* linker_ = nullptr;
    std::unique_ptr<LootTable> loot_;
    FakeResolver resolver_;
    ReadOptions options_;
};

TEST_F(ReferenceValueTraitsTest, ResolvesEveryReferenceKindThroughTheResolver) {
    const std::string errors = Read(R"({
        "_child": {"object": 7, "component": "Transform"},
        "_other": {"template": "templates/pickup.json"},
        "_table": {"asset": "assets/loot.json"},
        "_targets": [{"object": 7, "component": "Chest"}, null, {"object": 7, "component": "Barrel"}],
        "_record": {"peer": null},
        "_damageable": {"object": 7, "component": "Barrel"}
    })",
                                    options_);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(linker_->_child.Get(), &door_->transform());
    EXPECT_EQ(linker_->_other.Get(), pickup_);
    EXPECT_EQ(linker_->_table.Get(), loot_.get());
    // Stops before the indexing below if the list has another length.
    ASSERT_EQ(linker_->_targets.size(), 3u);
    EXPECT_EQ(linker_->_targets[0].Get(), chest_);
    EXPECT_EQ(linker_->_targets[1].Get(), nullptr);
    EXPECT_EQ(linker_->_targets[2].Get(), barrel_);
    EXPECT_EQ(linker_->_damageable.Value(), static_cast<IDamageable*>(barrel_));
    EXPECT_TRUE(linker_->_damageable.IsValid());
}

// Without a "component" key the door itself is the target, unlike the template reference above
// that fills the same field.
TEST_F(ReferenceValueTraitsTest, ObjectReferenceToASceneObjectById) {
    EXPECT_EQ(Read(R"({"_other": {"object": 7}})", options_), "");
    EXPECT_EQ(linker_->_other.Get(), door_);
}

struct ReferenceErrorCase {
    const char* name;
    const char* text;
    const char* error;
    friend void PrintTo(const ReferenceErrorCase& c, std::ostream* out) { *out << c.name; }
};

// Adds the parameter to the full fixture, so the error cases run against the same door, resolver
// and linker as the successful ones.
class ReferenceValueTraitsErrorTest : public ReferenceValueTraitsTest,
                                      public ::testing::WithParamInterface<ReferenceErrorCase> {};

TEST_P(ReferenceValueTraitsErrorTest, NamesTheField) {
    EXPECT_EQ(Read(GetParam().text, options_), GetParam().error);
}

// The path in front of each message shows the place: an index for list elements, counted from 0
// with nulls included, and a dot for fields of a nested record. The bare string given for _table
// is refused before it reaches the resolver, as the message isn't one of the resolver's own. An
// interface is named by its C++ name, since it is the found object's type that comes from the
// registry.
INSTANTIATE_TEST_SUITE_P(
    ReferenceValueTraitsTest, ReferenceValueTraitsErrorTest,
    ::testing::Values(
        ReferenceErrorCase{"WrongComponentType", R"({"_child": {"object": 7, "component": "Chest"}})",
                           "_child: expected a Transform; 'Door' is a Chest"},
        ReferenceErrorCase{"NotImplementingTheInterface", R"({"_damageable": {"object": 7, "component": "Chest"}})",
                           "_damageable: expected a component implementing vexa::test::IDamageable; 'Door' is a Chest"},
        ReferenceErrorCase{"SceneObjectForAComponentInterface", R"({"_damageable": {"object": 7}})",
                           "_damageable: expected a component implementing vexa::test::IDamageable; 'Door' is a "
                           "SceneObject"},
        ReferenceErrorCase{"ResolverFailure", R"({"_targets": [null, {"object": 9}]})",
                           "_targets[1]: no object 9 in this file"},
        ReferenceErrorCase{"NotAReferenceObject", R"({"_table": "assets/loot.json"})",
                           "_table: expected an asset reference ({\"asset\": path})"},
        ReferenceErrorCase{"NestedRecordReference", R"({"_record": {"peer": {"object": 7, "component": "Barrel"}}})",
                           "_record.peer: expected a Linker; 'Door' is a Barrel"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only _table is reported: the null _child needs no lookup and is accepted even with default
// options.
TEST_F(ReferenceValueTraitsTest, WithoutAResolverANonNullReferenceIsAnError) {
    EXPECT_EQ(Read(R"({"_child": null, "_table": {"asset": "assets/loot.json"}})", ReadOptions{}),
              "_table: cannot resolve a reference to LootTable here: references are read through the content loader");
}

TEST_F(ReferenceValueTraitsTest, InterfaceReferenceRefusesAComponentWithoutTheInterface) {
    engine::InterfaceReference<IDamageable> reference;
    // A refused Set returns false and leaves the reference empty, as the next line checks.
    EXPECT_FALSE(reference.Set(chest_));
    EXPECT_FALSE(reference.IsValid());
    EXPECT_TRUE(reference.Set(barrel_));
    // The call goes through the interface pointer and must reach barrel_ itself, whose health is 7
    // after a hit of 3.
    reference.Value()->Damage(3);
    EXPECT_EQ(barrel_->health, 7);
}

TEST_F(ReferenceValueTraitsTest, AnInterfaceReferenceReadsNullOnceItsComponentIsDestroyedAndIsWrittenAsNull) {
    ASSERT_EQ(Read(R"({"_damageable": {"object": 7, "component": "Barrel"}})", options_), "");
    ASSERT_TRUE(linker_->_damageable.IsValid());
    engine::Object::Destroy(barrel_);
    // The checks follow a Tick, by which time the destruction has taken effect.
    Tick();
    EXPECT_EQ(linker_->_damageable.Value(), nullptr);
    EXPECT_FALSE(linker_->_damageable.IsValid());
    EXPECT_EQ(linker_->_damageable.component(), nullptr);
    // The dead link is left out just like a null field, while the nested record and the list are
    // written even when empty.
    EXPECT_EQ(engine::StoredJson::Write(*linker_).value(), R"({"_record":{},"_targets":[]})");
}

TEST_F(ReferenceValueTraitsTest, WritesReferencesThroughAReferenceWriter) {
    linker_->_child = &door_->transform();
    // A null inside a list is written out as null, because dropping it would shift the elements
    // after it; a null field is simply omitted.
    linker_->_targets = {chest_, nullptr};
    FakeReferenceWriter writer;
    writer.objects = {{7, door_}};
    auto text = engine::StoredJson::Write(*linker_, &writer);
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, R"({"_child":{"component":"Transform","object":7},"_record":{},)"
                     R"("_targets":[{"component":"Chest","object":7},null]})");
}

// A null reference can be written without a writer, as the destroyed-target tests show, but a live
// one has no textual form by itself. The error names both the field and the target.
TEST_F(ReferenceValueTraitsTest, WithoutAReferenceWriterANonNullReferenceIsAWriteError) {
    linker_->_table = loot_.get();
    auto text = engine::StoredJson::Write(*linker_);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error().message, "_table: cannot write a reference to 'loot' without a reference writer");
}

TEST_F(ReferenceValueTraitsTest, ADestroyedTargetIsWrittenAsNull) {
    linker_->_child = &door_->transform();
    // Destroys the whole object although the field links to its transform, so the link must notice
    // that its target went away together with its owner.
    engine::Object::Destroy(door_);
    Tick();
    EXPECT_EQ(engine::StoredJson::Write(*linker_).value(), R"({"_record":{},"_targets":[]})");
}

}  // namespace
}  // namespace vexa::test
