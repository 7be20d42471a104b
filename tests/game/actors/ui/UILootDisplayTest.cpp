// The world list of an object's loot as content authors it: one cell per entry in step order, rebuilt when a
// changing source says so, hidden without loot.
#include "game/actors/ui/UILootDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/loot/IDynamicLootConfigProvider.h"
#include "game/actors/ui/UILootDisplayCell.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// A loot source whose steps the test changes.
class TestDynamicLootSource : public engine::Component, public IDynamicLootConfigProvider {
public:
    // Returns a copy, so a list already handed out does not change when the test sets new steps.
    std::vector<std::vector<Loot>> GetLootConfig() const override { return steps; }
    void Change(std::vector<std::vector<Loot>> next) {
        // Stored before the event is raised, because a listener that asks for the loot from inside
        // its handler must get the new steps.
        steps = std::move(next);
        LootChanged.Raise();
    }
    static void Reflect(engine::TypeBuilder<TestDynamicLootSource>&) {}
    std::vector<std::vector<Loot>> steps;
};
const engine::TypeRegistrar<TestDynamicLootSource> registrar("TestDynamicLootSource");

// Three currencies have an icon here; any other, such as Meat in the cases below, ends up with an
// empty icon name.
constexpr const char* kLoot = R"({"type": "LootDatabase", "fields": {
    "_resourcesSprites": {"Wood": "icon_wood", "Stone": "icon_stone", "Gem": "icon_gem"}}})";
// Refers to the loot database by path, so assets/loot.json has to be written before this is
// loaded.
constexpr const char* kResources =
    R"({"type": "GameResources", "fields": {"_lootDatabase": {"asset": "assets/loot.json"}}})";
constexpr const char* kCell = R"({"objects": [{"id": 1, "name": "Cell", "rect": {}, "components": [
    {"type": "Text"}, {"type": "UILootDisplayCell", "fields": {"_amountLabel": {"object": 1, "component": "Text"}}}]}]})";

// A source (an authored component of `sourceType` with `sourceFields`) and its display with a cell holder.
std::string Scene(const std::string& sourceType, const std::string& sourceFields) {
    // The source type goes in twice, once as the crate's component and once in the display's
    // reference to it, and both must agree. The fields are pasted as they are between braces, so
    // an empty string makes an empty object. The display has to stay the crate's first child,
    // because Load finds it by that position.
    return R"({"objects": [
    {"id": 1, "name": "Crate", "components": [{"type": ")" +
           sourceType + R"(", "fields": {)" + sourceFields + R"(}}]},
    {"id": 2, "name": "Display", "parent": 1, "rect": {}, "components": [{"type": "Canvas"}, {"type": "UILootDisplay",
        "fields": {"_cellTemplate": {"template": "templates/cell.json"}, "_cellHolder": {"object": 3},
        "_canvas": {"object": 2, "component": "Canvas"}, "_lootConfigProvider": {"object": 1, "component": ")" +
           sourceType + R"("}}}]},
    {"id": 3, "name": "Cells", "parent": 2, "rect": {}}
]})";
}

class UILootDisplayTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The loot database and the cell template come first, then the resources that need the
        // database, then the services that hand out those resources; scenes are loaded after all
        // of this.
        Write("assets/loot.json", kLoot);
        Write("templates/cell.json", kCell);
        GameResources* resources = LoadAsset<GameResources>("assets/resources.json", kResources);
        ASSERT_NE(resources, nullptr);
        StartGameServices(resources);
        engine::SceneObject* view = engine::SceneObject::Create("MainCamera");
        // The tag is how this camera can be recognised as the main one. The scene template gives
        // the canvas no camera, so the display has to supply it.
        view->SetTag("MainCamera");
        camera = view->AddComponent<engine::Camera>();
    }

    void Load(const std::string& name, const std::string& sourceType, const std::string& sourceFields) {
        // An assert that fails here leaves Load and not the calling test, so display may then
        // still hold its former value.
        auto op = LoadScene(name, Scene(sourceType, sourceFields));
        ASSERT_FALSE(op->failed()) << op->error();
        roots = op->scene()->GetRootObjects();
        // Follows the scene text: the crate is the first root and the display its first child.
        display = roots[0]->transform().GetChild(0)->sceneObject().GetComponent<UILootDisplay>();
        ASSERT_NE(display, nullptr);
    }

    // "icon amount" of each cell under the holder, in order.
    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        engine::Transform* holder = display->cellHolder();
        // Goes by child order, so the result also checks the order in which the cells were made. A
        // child without the cell component would be read through null.
        for (int i = 0; i < holder->childCount(); ++i) {
            auto* cell = holder->GetChild(i)->sceneObject().GetComponent<UILootDisplayCell>();
            // The label's text already carries the "x", so 5 wood reads "icon_wood 5x". Without an
            // icon the first part is empty and the entry begins with a space, as in " 1x".
            cells.push_back(cell->iconName() + " " + cell->amountLabel()->text());
        }
        return cells;
    }

    engine::Camera* camera = nullptr;
    std::vector<engine::SceneObject*> roots;
    UILootDisplay* display = nullptr;
};

TEST_F(UILootDisplayTest, ShowsEveryEntryOfEveryStepInOrderOrHidesWithoutLoot) {
    struct Case {
        const char* steps;
        std::vector<std::string> cells;  // none: hidden
    };
    // Equal entries are not merged: Wood 5 in two steps gives two cells. Empty steps add nothing
    // between the others, and a list made up of empty steps hides the display just as an empty
    // list does.
    const Case cases[] = {
        {R"([{"loot": [{"type": "Wood", "amount": 5}]},
             {"loot": [{"type": "Wood", "amount": 5}, {"type": "Stone", "amount": 2}]}])",
         {"icon_wood 5x", "icon_wood 5x", "icon_stone 2x"}},
        {R"([{"loot": []}, {"loot": [{"type": "Gem", "amount": 12}]}, {"loot": []}])", {"icon_gem 12x"}},
        {R"([{"loot": [{"type": "Meat", "amount": 1}]}])", {" 1x"}},  // no icon authored for meat
        {R"([{"loot": []}, {"loot": []}])", {}},
        {R"([])", {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Each case is loaded as a scene of its own name, and the steps are passed as the source's
        // single authored field.
        Load("Case" + std::to_string(index++), "LootConfigContainer", std::string(R"("_lootConfig": )") + c.steps);
        Tick();
        const bool shown = !c.cells.empty();
        EXPECT_EQ(display->sceneObject().activeSelf(), shown);
        // A hidden display has no cells worth comparing, and the canvas check would say nothing
        // about it either.
        if (!shown) continue;
        EXPECT_EQ(Cells(), c.cells);
        auto* canvas = display->sceneObject().GetComponent<engine::Canvas>();
        // The canvas must have been given the camera tagged in SetUp.
        EXPECT_EQ(canvas->worldCamera(), camera);
    }
}

TEST_F(UILootDisplayTest, FollowsAChangingSourceUntilItIsDestroyed) {
    Load("Camp", "TestDynamicLootSource", "");
    Tick();
    EXPECT_FALSE(display->sceneObject().activeSelf());  // a camp without units yet gives nothing
    auto* source = roots[0]->GetComponent<TestDynamicLootSource>();
    // One entry in each of two steps. The display is checked straight after the call, so it has to
    // come back from within the event even though it is inactive at that moment.
    source->Change({{Loot(CurrencyType::Wood, 3)}, {Loot(CurrencyType::Stone, 1)}});
    EXPECT_TRUE(display->sceneObject().activeSelf());
    Tick();
    EXPECT_EQ(Cells(), (std::vector<std::string>{"icon_wood 3x", "icon_stone 1x"}));

    // Replaces two entries by one, so a rebuild that merely added cells would show up as three.
    source->Change({{Loot(CurrencyType::Gem, 2)}});
    Tick();  // the old cells go at the end of the frame
    EXPECT_EQ(Cells(), (std::vector<std::string>{"icon_gem 2x"}));

    source->Change({});
    // Hiding is also done within the event, with no tick in between.
    EXPECT_FALSE(display->sceneObject().activeSelf());

    // The source stays alive while its listener goes; the tick completes the destruction before
    // the event is raised again.
    engine::SceneObject::Destroy(&display->sceneObject());
    Tick();
    // Carries loot on purpose, since a display still subscribed would try to build a cell. Nothing
    // is compared afterwards: the test passes if the event and the next frame run without trouble.
    source->Change({{Loot(CurrencyType::Wood, 1)}});  // nobody listens any more
    Tick();
}

TEST_F(UILootDisplayTest, ADisplayWithoutASourceHidesItself) {
    // The reference does resolve to a component on the crate, but that component is no loot
    // source, so the display must treat it like having none.
    Load("Lonely", "Camera", "");  // a component that gives no loot
    Tick();
    EXPECT_FALSE(display->sceneObject().activeSelf());
}

}  // namespace
}  // namespace vexa::test
