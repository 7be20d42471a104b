// The darkener over a base scene with three areas, two of them with a mask: what the world shaders see as the
// global mask on load, after each unlock and once the darkener is gone.
#include "game/core/areas/AreaDarkener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Shader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "game/core/areas/AreaManager.h"
#include "game/core/save/VexaBaseSave.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// Hub darkens the bottom-left corner fully, Jungle the top row partly; the Lab has no mask.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Areas", "components": [{"type": "AreaManager", "fields": {"_areaMap": {
        "Hub": {"object": 2, "component": "Area"}, "Jungle": {"object": 3, "component": "Area"},
        "Lab": {"object": 4, "component": "Area"}}}}]},
    {"id": 2, "name": "Hub", "parent": 1, "components": [{"type": "Area", "fields": {"_areaMask": {"asset": "assets/hub.json"}}}]},
    {"id": 3, "name": "Jungle", "parent": 1, "components": [{"type": "Area", "fields": {"_areaMask": {"asset": "assets/jungle.json"}}}]},
    {"id": 4, "name": "Lab", "parent": 1, "components": [{"type": "Area"}]},
    {"id": 5, "name": "Darkener", "components": [{"type": "AreaDarkener", "fields": {"_areaManager": {"object": 1, "component": "AreaManager"}}}]}
]})";

class AreaDarkenerTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Write("assets/hub.json",
              R"({"type": "Texture2D", "fields": {"width": 2, "height": 2, "pixels": [255, 0, 0, 0]}})");
        Write("assets/jungle.json",
              R"({"type": "Texture2D", "fields": {"width": 2, "height": 2, "pixels": [0, 0, 100, 200]}})");
    }

    AreaManager& Load(VexaBaseSave& save) {
        auto op = LoadScene("Base", kScene, engine::LoadSceneMode::Single);
        EXPECT_FALSE(op->failed()) << op->error();
        AreaManager* manager = engine::FindObjectOfType<AreaManager>();
        EXPECT_NE(manager, nullptr);
        manager->Init(save);
        return *manager;
    }

    // The global mask's four values (bottom row first), or "black" for the engine's black texture.
    static std::string Mask() {
        const engine::Texture* mask = engine::Shader::GetGlobalTexture(AreaDarkener::GlobalMaskProperty);
        if (mask == nullptr) return "none";
        if (mask == engine::Texture2D::blackTexture()) return "black";
        std::string values;
        for (int y = 0; y < mask->height(); ++y)
            for (int x = 0; x < mask->width(); ++x)
                values += (values.empty() ? "" : " ") + std::to_string(mask->GetPixel(x, y));
        return values;
    }
};

TEST_F(AreaDarkenerTest, TheGlobalMaskCombinesTheLockedAreasMasksAndTurnsBlackWhenNoneIsLeft) {
    struct Case {
        std::vector<AreaType> unlockedOnLoad;
        std::vector<AreaType> unlocks;
        std::vector<std::string> masks;  // after loading, then after each unlock
    };
    const Case cases[] = {
        {{},
         {AreaType::Hub, AreaType::Lab, AreaType::Jungle},
         {"255 0 100 200", "0 0 100 200", "0 0 100 200", "black"}},
        {{AreaType::Jungle}, {AreaType::Lab, AreaType::Hub}, {"255 0 0 0", "255 0 0 0", "black"}},
        {{AreaType::Hub, AreaType::Jungle}, {}, {"black"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.masks.front());
        VexaBaseSave save;
        for (AreaType type : c.unlockedOnLoad)
            save.UnlockArea(type);
        AreaManager& manager = Load(save);
        EXPECT_EQ(Mask(), c.masks[0]);
        for (std::size_t i = 0; i < c.unlocks.size(); ++i) {
            manager.UnlockArea(c.unlocks[i]);
            EXPECT_EQ(Mask(), c.masks[i + 1]) << "after unlocking " << static_cast<int>(c.unlocks[i]);
        }
    }
}

TEST_F(AreaDarkenerTest, AGoneDarkenerLeavesTheWorldUndarkenedAndHearsNoMoreUnlocks) {
    VexaBaseSave save;
    AreaManager& manager = Load(save);
    ASSERT_EQ(Mask(), "255 0 100 200");
    engine::SceneObject::Destroy(&engine::FindObjectOfType<AreaDarkener>()->sceneObject());
    Tick();
    EXPECT_EQ(Mask(), "black");
    manager.UnlockArea(AreaType::Hub);
    EXPECT_EQ(Mask(), "black");
}

}  // namespace
}  // namespace vexa::test
