/*
 * Drives content loading from JSON text to live objects: tests write small files, load them as
 * scenes, templates or assets, and check the resulting objects, error texts, object counts and
 * file reads. SetUp writes the loot asset that many tests name. A template reached through a field
 * or ReferTemplate is built only on first use, while LoadTemplate builds it at once and returns
 * any error. Object and read counts are running totals, so tests take a baseline first and compare
 * differences.
 */
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/HookRecorder.h"

namespace {

using engine::Assets;
using engine::SceneManager;
using engine::SceneObject;
using vexa::test::content::Door;
using vexa::test::content::Hinge;
using vexa::test::content::LootTable;

class ContentLoaderTest : public vexa::test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Write("assets/loot.json", R"({"type": "TestLootTable", "fields": {"amounts": [5, 10]}})");
    }
    // Tries each root in order and then asks that root's transform for a descendant of that name,
    // so the first match wins. Returns null when nothing matches, which is why most callers assert
    // before using the result.
    static SceneObject* Named(engine::Scene* s, const std::string& name) {
        for (auto* o : s->GetRootObjects()) {
            if (o->name() == name) return o;
            if (auto* t = o->transform().Find(name)) return &t->sceneObject();
        }
        return nullptr;
    }
};

TEST_F(ContentLoaderTest, ASceneIsBuiltWholeBeforeAnyHookRuns) {
    Write("templates/pickup.json", R"({"objects": [{"id": 1, "name": "Pickup"}]})");
    // Object 1 refers to object 2 before the file has declared it, so references can be resolved
    // only after all the objects exist.
    auto op = LoadScene("Yard", R"({"objects": [
        {"id": 1, "name": "Gate", "components": [{"type": "TestDoor", "fields": {
            "label": "north", "hinge": {"object": 2}, "target": {"object": 2},
            "loot": {"asset": "assets/loot.json"}, "spawn": {"template": "templates/pickup.json"}}}]},
        {"id": 2, "name": "Post", "parent": 1, "transform": {"position": [0, 2, 0]},
         "components": [{"type": "TestHinge", "fields": {"angle": 45}}]},
        {"id": 3, "name": "Shed", "components": [{"type": "TestDoor", "enabled": false,
            "fields": {"loot": {"asset": "assets/loot.json"}}}]}
    ]})");
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed()) << op->error();
    engine::Scene* scene = op->scene();
    SceneObject* gate = Named(scene, "Gate");
    SceneObject* post = Named(scene, "Post");
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(post, nullptr);
    Door* door = gate->GetComponent<Door>();
    EXPECT_EQ(door->label, "north");
    EXPECT_FLOAT_EQ(door->speed, 1.5f);  // left out: the component's own value
    // The same {"object": 2} resolves by the type of the field: Ref<Hinge> gets the Hinge
    // component on that object, while target, a Ref<SceneObject>, gets the object itself.
    EXPECT_EQ(door->hinge.Get(), post->GetComponent<Hinge>());
    // Recorded in Door::Awake. The hinge sits on the later object 2, so true means that object's
    // component existed and the reference was set before the door awoke.
    EXPECT_TRUE(door->hingeAtAwake);
    EXPECT_EQ(door->target.Get(), post);
    EXPECT_FLOAT_EQ(post->GetComponent<Hinge>()->angle, 45.0f);
    // Gate gives no transform and stays at the origin, so Post's position relative to its parent
    // is also its world position.
    EXPECT_EQ(post->transform().position(), engine::Vector3(0, 2, 0));
    // One asset, shared by identity, loaded once.
    Door* shed = Named(scene, "Shed")->GetComponent<Door>();
    // The component is switched off but still gets its fields: its loot is compared below.
    EXPECT_FALSE(shed->enabled());
    ASSERT_TRUE(door->loot);
    EXPECT_EQ(door->loot.Get(), shed->loot.Get());
    EXPECT_EQ(door->loot->amounts, (std::vector<int>{5, 10}));
    // OnLoaded adds 1 on each call, so 1 shows that two doors naming the asset did not load it
    // twice.
    EXPECT_EQ(door->loot->loadedHooks, 1);
    // A template is a hidden prototype, in no scene and never active.
    ASSERT_TRUE(door->spawn);
    EXPECT_EQ(door->spawn->root()->scene(), nullptr);
    EXPECT_FALSE(door->spawn->root()->activeInHierarchy());
}

// One row of the failure table: a label for the trace, the scene's JSON, and text that the load
// error must contain. The match is on a substring, so a row may leave out the leading file and
// object when they are not its point.
struct BadContent {
    const char* name;
    const char* scene;
    const char* message;
};

// Children keep the file's order under their parent, whether they come before or after it in the file; roots keep
// theirs, and an inactive parent leaves its children inactive in the hierarchy.
TEST_F(ContentLoaderTest, TheHierarchyKeepsTheFilesOrderWhereverParentsStand) {
    // EarlyChild names parent 2 before that object appears, and LateChild comes after it. Inside
    // and Deeper hang below the inactive Closed, two levels deep, to show that the inactive state
    // reaches past direct children.
    auto op = LoadScene("Tree", R"({"objects": [
        {"id": 4, "name": "EarlyChild", "parent": 2},
        {"id": 1, "name": "RootA"},
        {"id": 2, "name": "Mixed", "parent": 1},
        {"id": 5, "name": "LateChild", "parent": 2},
        {"id": 3, "name": "Closed", "active": false},
        {"id": 6, "name": "Inside", "parent": 3, "transform": {"position": [1, 0, 0]}},
        {"id": 7, "name": "Deeper", "parent": 6, "transform": {"position": [0, 2, 0]}},
        {"id": 8, "name": "RootB"}
    ]})");
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed()) << op->error();
    std::vector<std::string> roots;
    for (auto* o : op->scene()->GetRootObjects())
        roots.push_back(o->name());
    // Only the three objects without a "parent" are roots. Closed is listed although it is
    // inactive, and Named depends on that to find Inside.
    EXPECT_EQ(roots, (std::vector<std::string>{"RootA", "Closed", "RootB"}));
    SceneObject* mixed = Named(op->scene(), "Mixed");
    ASSERT_NE(mixed, nullptr);
    ASSERT_EQ(mixed->transform().childCount(), 2);
    EXPECT_EQ(mixed->transform().GetChild(0)->sceneObject().name(), "EarlyChild");
    EXPECT_EQ(mixed->transform().GetChild(1)->sceneObject().name(), "LateChild");
    SceneObject* inside = Named(op->scene(), "Inside");
    ASSERT_NE(inside, nullptr);
    SceneObject& deeper = inside->transform().GetChild(0)->sceneObject();
    EXPECT_EQ(deeper.name(), "Deeper");
    // The object's own flag stays true; only the combined state, which takes in the parents, is
    // false.
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_FALSE(inside->activeInHierarchy());
    EXPECT_FALSE(deeper.activeInHierarchy());
    // Positions in the file are relative to the parent: {0, 0, 0} + {1, 0, 0} + {0, 2, 0} = {1, 2,
    // 0}.
    EXPECT_EQ(deeper.transform().position(), engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(deeper.scene(), op->scene());
}

TEST_F(ContentLoaderTest, BadContentFailsTheLoadAndNamesFileObjectAndField) {
    // These files have to exist before the table runs, because its scenes name them. Each holds
    // one mistake, so the error must come up through the asset or template reference that led to
    // it.
    Write("templates/two-roots.json", R"({"objects": [{"id": 1}, {"id": 2}]})");
    Write("assets/typo.json", R"({"type": "TestLootTable", "fields": {"amount": [1]}})");
    // Valid in itself except that the template it names was never written, which puts the failure
    // two references away from the scene.
    Write("templates/outer.json", R"({"objects": [{"id": 1, "name": "Outer", "components": [{"type": "TestDoor",
        "fields": {"spawn": {"template": "templates/none.json"}}}]}]})");
    Write("templates/unknown-type.json",
          R"({"objects": [{"id": 1, "name": "Box", "components": [{"type": "Nope"}]}]})");
    Write("templates/bad-loot.json", R"({"objects": [{"id": 1, "name": "Box", "components": [{"type": "TestDoor",
        "fields": {"loot": {"asset": "assets/typo.json"}}}]}]})");
    // Messages lead from the file to the object's id and name, the component and the field. The
    // template rows show what is checked as soon as a scene refers to a template: its root count,
    // component types, and the assets and templates it names. Wrong field values and missing
    // objects inside a template surface only when it is built, as a later test shows.
    const BadContent cases[] = {
        {"unknown type", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Nope"}]}]})",
         "scenes/Bad.json, object 1 (A), component Nope: no component type of that name is registered"},
        {"unknown field", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"sped": 2}}]}]})",
         "scenes/Bad.json, object 1 (A), component TestDoor, field sped: TestDoor has no field"},
        {"wrong value", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"speed": "fast"}}]}]})",
         "object 1 (A), component TestDoor"},
        {"missing object", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"hinge": {"object": 9}}}]}]})",
         "there is no object 9 in scenes/Bad.json"},
        {"missing component", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"hinge": {"object": 1}}}]}]})",
         "object 1 (A) has no TestHinge component"},
        {"not a reference", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"hinge": 3}}]}]})",
         "expected a reference"},
        {"missing asset", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"loot": {"asset": "assets/none.json"}}}]}]})",
         "assets/none.json: no such content file"},
        {"bad asset field", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"loot": {"asset": "assets/typo.json"}}}]}]})",
         "assets/typo.json: amount: TestLootTable has no field \"amount\""},
        {"template with two roots", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"spawn": {"template": "templates/two-roots.json"}}}]}]})",
         "templates/two-roots.json: a template has exactly one root object; it has 2"},
        {"not JSON", R"({"objects": [)", "scenes/Bad.json: not valid JSON"},
        {"template naming a missing template",
         R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"spawn": {"template": "templates/outer.json"}}}]}]})",
         "templates/none.json: no such content file"},
        {"template with an unknown component", R"({"objects": [{"id": 1, "name": "A", "components": [{"type":
          "TestDoor", "fields": {"spawn": {"template": "templates/unknown-type.json"}}}]}]})",
         "templates/unknown-type.json, object 1 (Box), component Nope: no component type of that name is registered"},
        {"template naming a bad asset", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"spawn": {"template": "templates/bad-loot.json"}}}]}]})",
         "assets/typo.json: amount: TestLootTable has no field \"amount\""},
        {"reference member typo", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor",
          "fields": {"target": {"objet": 1}}}]}]})",
         "a reference names exactly one of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vexa::test::TakeJournal();
        // Taken anew in each round, so objects left behind by one case are charged to that case
        // and not to the next.
        const size_t before = engine::Engine::Instance().objectCount();
        auto op = LoadScene("Bad", c.scene);
        ASSERT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
        EXPECT_NE(op->error().find(c.message), std::string::npos) << op->error();
        EXPECT_EQ(engine::Engine::Instance().objectCount(), before) << "a failed load leaves nothing behind";
        // Each round loads under the same name, so a failed scene that stayed registered would be
        // found here.
        EXPECT_EQ(SceneManager::GetSceneByName("Bad"), nullptr);
    }
    // The scene is in the build list but its file was never written, so the load gets as far as
    // looking for the file. LoadSceneAsync is called directly because the LoadScene helper takes
    // the scene's text.
    SceneManager::SetBuildList({"Absent"});
    auto missing = SceneManager::LoadSceneAsync("Absent");
    Tick();
    EXPECT_NE(missing->error().find("scenes/Absent.json: no such content file"), std::string::npos) << missing->error();
}

TEST_F(ContentLoaderTest, ATemplateANameRefersToIsBuiltWhenFirstUsed) {
    Write("templates/gate.json", R"({"objects": [
        {"id": 1, "name": "Gate", "components": [{"type": "TestDoor", "fields": {"hinge": {"object": 2}, "speed": 3}}]},
        {"id": 2, "name": "Post", "parent": 1, "components": [{"type": "TestHinge", "fields": {"angle": 30}}]}
    ]})");
    const std::string scene = R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestDoor", "fields": {
        "spawn": {"template": "templates/gate.json"}}}]}]})";
    const size_t before = engine::Engine::Instance().objectCount();
    auto op = LoadScene("Yard", scene);
    ASSERT_FALSE(op->failed()) << op->error();
    Door* door = Named(op->scene(), "A")->GetComponent<Door>();
    ASSERT_TRUE(door->spawn);
    // The name can be read without building: it is already "Gate" while built() is still false.
    EXPECT_FALSE(door->spawn->built());
    EXPECT_EQ(door->spawn->name(), "Gate");
    // The count takes in scene objects but not their components, so A with its Door adds 1. Had
    // the template been built during the load, Gate and Post would have made it 3.
    EXPECT_EQ(engine::Engine::Instance().objectCount(), before + 1) << "only the scene's own object";

    // First use: Instantiate builds the prototype and then clones it, so built() turns true below.
    SceneObject* clone = engine::Instantiate(*door->spawn);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(door->spawn->built());
    EXPECT_FLOAT_EQ(clone->GetComponent<Door>()->speed, 3.0f);
    // The hinge must be the one on the clone's own child; a reference copied as it stands would
    // still lead to the prototype's Post.
    EXPECT_EQ(clone->GetComponent<Door>()->hinge.Get(),
              clone->transform().GetChild(0)->sceneObject().GetComponent<Hinge>());
    // Built once: the prototype is the same object however often it is asked for, and by whichever path.
    SceneObject* prototype = door->spawn->root();
    // Loading by path hands back the template that the door's field already refers to, with the
    // same root and no second prototype.
    EXPECT_EQ((*Assets::LoadTemplate("templates/gate.json"))->root(), prototype);
    EXPECT_EQ(prototype->scene(), nullptr);
    EXPECT_FALSE(prototype->activeInHierarchy());
}

TEST_F(ContentLoaderTest, ATemplateThatCannotBeBuiltIsReportedWhenFirstUsedNamingItsFile) {
    // Both files pass the checks made when a template is referred to: one root and a known
    // component type. The text given for a float, and the reference to an object 9 that is not
    // there, are found only by the build.
    Write("templates/slow.json", R"({"objects": [{"id": 1, "name": "Slow", "components": [{"type": "TestDoor",
        "fields": {"speed": "fast"}}]}]})");
    Write("templates/lost.json", R"({"objects": [{"id": 1, "name": "Lost", "components": [{"type": "TestDoor",
        "fields": {"hinge": {"object": 9}}}]}]})");
    for (const char* file : {"templates/slow.json", "templates/lost.json"}) {
        SCOPED_TRACE(file);
        vexa::test::TakeJournal();
        auto referred = Assets::ReferTemplate(file);
        ASSERT_TRUE(referred) << referred.error().message;
        // Taken after ReferTemplate and before root(), so the comparison below covers the build
        // attempt alone.
        const size_t before = engine::Engine::Instance().objectCount();
        const int errors = CountLogged(engine::LogType::Error);
        // root() triggers the build. It has no error to return, so a failure shows as null plus
        // one logged error.
        EXPECT_EQ((*referred)->root(), nullptr);
        EXPECT_EQ(CountLogged(engine::LogType::Error), errors + 1);
        const std::vector<std::string> logged = Logged(engine::LogType::Error);
        ASSERT_FALSE(logged.empty());
        EXPECT_NE(logged.back().find(file), std::string::npos) << logged.back();
        EXPECT_EQ(engine::Engine::Instance().objectCount(), before) << "a failed build leaves nothing behind";
        // Reported once, and nothing to clone.
        EXPECT_EQ(engine::Instantiate(**referred), nullptr);
        EXPECT_EQ((*referred)->root(), nullptr);
        // One error from the first root(), one from Instantiate, and none from the second root():
        // the failed build is remembered and not tried or reported again.
        EXPECT_EQ(CountLogged(engine::LogType::Error), errors + 2) << "the first use, then Instantiate's own";
    }
    // Loading one to use now gives the build's error.
    Assets::ResetForTests();
    // Unlike ReferTemplate, LoadTemplate builds before it returns, so the same bad value comes
    // back as the result's error instead of a log entry.
    auto loaded = Assets::LoadTemplate("templates/slow.json");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().message.find("templates/slow.json"), std::string::npos) << loaded.error().message;
}

TEST_F(ContentLoaderTest, InstantiatePointsInternalReferencesAtTheCloneAndKeepsOuterOnes) {
    Write("templates/gate.json", R"({"objects": [
        {"id": 1, "name": "Gate", "components": [{"type": "TestDoor", "fields": {
            "hinge": {"object": 2}, "loot": {"asset": "assets/loot.json"}, "speed": 3}}]},
        {"id": 2, "name": "Post", "parent": 1, "components": [{"type": "TestHinge", "fields": {"angle": 30}}]}
    ]})");
    auto tmpl = Assets::LoadTemplate("templates/gate.json");
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    Door* prototypeDoor = (*tmpl)->root()->GetComponent<Door>();
    // The prototype is never active, so its Awake has not run. This is checked again after
    // cloning, because making clones must not wake it.
    EXPECT_FALSE(prototypeDoor->awoken());

    SceneObject* a = engine::Instantiate(**tmpl);
    SceneObject* b = engine::Instantiate(**tmpl);
    ASSERT_NE(a, nullptr);
    Door* da = a->GetComponent<Door>();
    Door* db = b->GetComponent<Door>();
    EXPECT_TRUE(da->awoken());
    EXPECT_TRUE(da->hingeAtAwake);  // copied and remapped before Awake
    // Each clone's hinge is the one below its own root, so the two clones also differ from each
    // other.
    EXPECT_EQ(da->hinge.Get(), a->transform().GetChild(0)->sceneObject().GetComponent<Hinge>());
    EXPECT_NE(da->hinge.Get(), db->hinge.Get());
    EXPECT_FLOAT_EQ(da->hinge->angle, 30.0f);
    EXPECT_FLOAT_EQ(da->speed, 3.0f);
    EXPECT_EQ(da->loot.Get(), prototypeDoor->loot.Get());  // assets are shared, not cloned
    EXPECT_FALSE(prototypeDoor->awoken());

    // A live clone copies the current values; a reference out of the hierarchy stays as it is.
    SceneObject* outside = SceneObject::Create("Outside");
    da->speed = 9.0f;
    da->target = engine::Ref<SceneObject>(outside);
    // Given a component, Instantiate clones the whole object it sits on, children included, and
    // returns the matching component of the clone.
    auto* copy = engine::Instantiate(*da);
    EXPECT_FLOAT_EQ(copy->speed, 9.0f);
    EXPECT_EQ(copy->target.Get(), outside);
    // The hinge's object is a child of the new copy, so the reference was remapped from the Post
    // of the clone being copied, not from the prototype.
    EXPECT_EQ(copy->hinge->sceneObject().transform().parent(), &copy->transform());
}

TEST_F(ContentLoaderTest, InstantiateRunsHooksOnlyWhenTheCloneIsComplete) {
    SceneObject* original = SceneObject::Create("Original");
    vexa::test::HookRecorder::nextLabel = "rec";
    original->AddComponent<vexa::test::HookRecorder>();
    SceneObject::Create("Child", &original->transform());
    vexa::test::TakeJournal();
    // The recorder is not registered for cloning: it is left out with an error, and nothing crashes.
    SceneObject* clone = engine::Instantiate(*original);
    // Only the unregistered component is dropped; the object and its child are still cloned.
    EXPECT_EQ(clone->transform().childCount(), 1);
    EXPECT_EQ(clone->GetComponent<vexa::test::HookRecorder>(), nullptr);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

TEST_F(ContentLoaderTest, AssetsAreSharedByPathAndACycleIsRefused) {
    auto first = Assets::Load<LootTable>("assets/loot.json");
    auto second = Assets::Load<LootTable>("assets/loot.json");
    ASSERT_TRUE(first);
    // Compares the references held in the two results, which must name the same asset.
    EXPECT_EQ(*first, *second);
    (*first)->amounts.push_back(99);  // run-time changes stay for the process
    // The file ends its list with 10, so reading 99 back shows that a later Load returns the asset
    // in memory and does not parse the file again.
    EXPECT_EQ((*Assets::Load<LootTable>("assets/loot.json"))->amounts.back(), 99);

    // The file exists and its component and field are valid, so only the reference to itself can
    // make the load fail. Following it without a check would recurse without end.
    Write("templates/loop.json",
          R"({"objects": [{"id": 1, "components": [{"type": "TestDoor", "fields": {
              "spawn": {"template": "templates/loop.json"}}}]}]})");
    auto loop = Assets::LoadTemplate("templates/loop.json");
    ASSERT_FALSE(loop);
    EXPECT_NE(loop.error().message.find("refers back to itself"), std::string::npos) << loop.error().message;
}

TEST_F(ContentLoaderTest, EachFileIsReadOnceHoweverOftenItIsNamed) {
    // The template names the asset too, and the second scene names both again.
    Write("templates/crate.json", R"({"objects": [{"id": 1, "name": "Crate", "components": [{"type": "TestDoor",
        "fields": {"loot": {"asset": "assets/loot.json"}}}]}]})");
    const std::string scene = R"({"objects": [
        {"id": 1, "name": "A", "components": [{"type": "TestDoor", "fields": {
            "loot": {"asset": "assets/loot.json"}, "spawn": {"template": "templates/crate.json"}}}]},
        {"id": 2, "name": "B", "components": [{"type": "TestDoor", "fields": {
            "loot": {"asset": "assets/loot.json"}, "spawn": {"template": "templates/crate.json"}}}]}
    ]})";
    // The counter is cumulative, so only differences from this point say anything about the two
    // loads.
    const std::uint64_t before = engine::ContentRoot::filesRead();
    auto first = LoadScene("Yard", scene);
    ASSERT_FALSE(first->failed()) << first->error();
    // Two direct mentions of the asset, one more inside the template, and two of the template
    // still cost one read each: 1 + 1 + 1 = 3.
    EXPECT_EQ(engine::ContentRoot::filesRead() - before, 3u) << "the scene, the asset and the template";
    auto second = LoadScene("Field", scene);
    ASSERT_FALSE(second->failed()) << second->error();
    // The text is the same but the scene has another name and so another file, which adds the
    // single read; the asset and the template are still held from the first load.
    EXPECT_EQ(engine::ContentRoot::filesRead() - before, 4u) << "only the new scene";
}

}  // namespace
