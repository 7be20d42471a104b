#include "framework/anim/SwapperHandler.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "framework/utils/Random.h"
#include "tests/support/ContentFixture.h"

namespace {

using engine::SceneObject;

// One look made of every kind of swapper, each with three options named 0, 1 and 2.
constexpr const char* kLook = R"({"objects": [
    {"id": 1, "name": "Look", "components": [{"type": "SwapperHandler", "fields": {"_swappers": [
        {"$type": "ImageSwapper", "_image": {"object": 2, "component": "Image"},
         "_options": [{"asset": "assets/icon0.json"}, {"asset": "assets/icon1.json"}, {"asset": "assets/icon2.json"}]},
        {"$type": "ActiveObjectSwapper", "_options": [{"object": 3}, {"object": 4}, {"object": 5}]},
        {"$type": "MeshRendererSwapper", "_filter": {"object": 6, "component": "MeshFilter"},
         "_renderer": {"object": 6, "component": "MeshRenderer"},
         "_options": [{"mesh": "hut0", "material": "wood0"}, {"mesh": "hut1", "material": "wood1"},
                      {"mesh": "hut2", "material": "wood2"}]},
        {"$type": "SkinnedMeshRendererSwapper", "_renderer": {"object": 7, "component": "SkinnedMeshRenderer"},
         "_options": [{"mesh": "body0", "material": "skin0"}, {"mesh": "body1", "material": "skin1"},
                      {"mesh": "body2", "material": "skin2"}]},
        {"$type": "ObjectInstanceSwapper", "_target": {"object": 9},
         "_options": [{"template": "templates/model0.json"}, {"template": "templates/model1.json"},
                      {"template": "templates/model2.json"}]}
    ]}}]},
    {"id": 2, "name": "Icon", "parent": 1, "rect": {}, "components": [{"type": "Image"}]},
    {"id": 3, "name": "Level0", "parent": 1},
    {"id": 4, "name": "Level1", "parent": 1, "active": false},
    {"id": 5, "name": "Level2", "parent": 1, "active": false},
    {"id": 6, "name": "Hut", "parent": 1, "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]},
    {"id": 7, "name": "Body", "parent": 1, "components": [{"type": "SkinnedMeshRenderer"}]},
    {"id": 8, "name": "Slot", "parent": 1},
    {"id": 9, "name": "model0", "parent": 8},
    {"id": 10, "name": "Marker", "parent": 8}
]})";

class SwapperHandlerTest : public vexa::test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            Write("assets/icon" + n + ".json", R"({"type": "Sprite", "fields": {"name": "icon)" + n + R"("}})");
            Write("templates/model" + n + ".json", R"({"objects": [{"id": 1, "name": "model)" + n + R"("}]})");
        }
        auto op = LoadScene("Look", kLook);
        ASSERT_FALSE(op->failed()) << op->error();
        look = op->scene()->GetRootObjects()[0];
    }

    // The option each swapper of `root` shows, as "image active mesh skinned instance".
    static std::string Shown(SceneObject& root) {
        engine::Transform& t = root.transform();
        const engine::Sprite* sprite = t.Find("Icon")->sceneObject().GetComponent<engine::Image>()->sprite();
        std::string active;
        for (const char* level : {"Level0", "Level1", "Level2"}) {
            if (t.Find(level)->sceneObject().activeSelf()) active += level;
        }
        const auto& hut = t.Find("Hut")->sceneObject();
        const auto* body = t.Find("Body")->sceneObject().GetComponent<engine::SkinnedMeshRenderer>();
        return (sprite != nullptr ? sprite->displayName() : "none") + " " + active + " " +
               hut.GetComponent<engine::MeshFilter>()->mesh() + "/" +
               hut.GetComponent<engine::MeshRenderer>()->material() + " " + body->sharedMesh() + "/" +
               body->material() + " " + t.Find("Slot")->GetChild(0)->sceneObject().name();
    }

    SceneObject* look = nullptr;
};

TEST_F(SwapperHandlerTest, OneIndexSwitchesEverySwapperClampedToItsOptions) {
    auto* handler = look->GetComponent<vexa::SwapperHandler>();
    ASSERT_EQ(handler->Swappers().size(), 5u);
    struct Case {
        int index;
        const char* shown;
    } cases[] = {
        {1, "icon1 Level1 hut1/wood1 body1/skin1 model1"},
        {7, "icon2 Level2 hut2/wood2 body2/skin2 model2"},
        {-5, "icon0 Level0 hut0/wood0 body0/skin0 model0"},
    };
    for (const auto& c : cases) {
        handler->Swap(c.index);
        Tick();  // the replaced instance goes at the end of the frame
        EXPECT_EQ(Shown(*look), c.shown) << "index " << c.index;
        EXPECT_EQ(look->transform().Find("Slot")->childCount(), 2) << "index " << c.index;
    }
}

TEST_F(SwapperHandlerTest, RandomLetsEachSwapperDrawItsOwnOption) {
    vexa::Random::InitState(vexa::Random::kTestSeed);
    auto* handler = look->GetComponent<vexa::SwapperHandler>();
    std::set<std::string> looks;
    bool mixed = false;
    for (int i = 0; i < 20; ++i) {
        handler->Random();
        Tick();
        const std::string shown = Shown(*look);
        looks.insert(shown);
        // One index for all would end every option name in the same digit.
        std::set<char> digits;
        for (size_t at = shown.find_first_of("012"); at != std::string::npos; at = shown.find_first_of("012", at + 1))
            digits.insert(shown[at]);
        mixed = mixed || digits.size() > 1;
    }
    EXPECT_TRUE(mixed);
    EXPECT_GT(looks.size(), 3u);
}

TEST_F(SwapperHandlerTest, AClonesSwappersSwitchTheClonesOwnParts) {
    SceneObject* clone = engine::Instantiate(*look);
    ASSERT_NE(clone, nullptr);
    clone->GetComponent<vexa::SwapperHandler>()->Swap(2);
    Tick();
    EXPECT_EQ(Shown(*clone), "icon2 Level2 hut2/wood2 body2/skin2 model2");
    EXPECT_EQ(Shown(*look), "none Level0 / / model0");
}

}  // namespace
