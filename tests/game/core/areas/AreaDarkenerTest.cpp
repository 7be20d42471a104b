// The darkener over a base scene with three areas, two of them with a mask: what the world shaders see as the
// global mask on load, after each unlock and once the darkener is gone.
#include "game/core/areas/AreaDarkener.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Shader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "game/core/areas/AreaManager.h"
#include "game/core/areas/DarkenedAreaPolygon.h"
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
        // The two masks have no pixel in common that is above zero, so each value in the combined
        // mask can be traced to one area: 255 comes from the Hub, 100 and 200 from the Jungle.
        Write("assets/hub.json",
              R"({"type": "Texture2D", "fields": {"width": 2, "height": 2, "pixels": [255, 0, 0, 0]}})");
        Write("assets/jungle.json",
              R"({"type": "Texture2D", "fields": {"width": 2, "height": 2, "pixels": [0, 0, 100, 200]}})");
    }

    // The save must already hold the areas that are to be open on load, since Init hands it to the
    // manager here. The save belongs to the caller and has to outlive the use of the returned
    // manager.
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
        // Compares the texture itself, not its pixels. A computed mask that happened to be all
        // zero would read "0 0 0 0" and fail where "black" is expected.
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
    // In the first case the mask starts as "255 0 100 200"; opening the Hub takes out the 255, and
    // opening the Lab changes nothing because it has no mask. Opening the Jungle removes the last
    // mask, which gives black. The last case has both masked areas open on load, so it is black
    // although the Lab is still locked.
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
        // Entry 0 of masks belongs to the load, so unlock i is compared with entry i + 1. A case
        // therefore needs one more mask than it has unlocks: 3 unlocks go with 4 masks, and none
        // with 1.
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
    // The whole object that carries the darkener is destroyed, and the mask is read only after a
    // tick, so that the destruction has been carried out by then.
    engine::SceneObject::Destroy(&engine::FindObjectOfType<AreaDarkener>()->sceneObject());
    Tick();
    EXPECT_EQ(Mask(), "black");
    // The Jungle is still locked, so a darkener that still listened would now publish "0 0 100
    // 200". Staying black shows that its subscription ended with it.
    manager.UnlockArea(AreaType::Hub);
    EXPECT_EQ(Mask(), "black");
}

// The base's areas as shipped with their darkening: the root's area manager, the junkyard with its outline and dust,
// and the darkener, keeping only the area components.
class ShippedAreaDarkeningTest : public AreaDarkenerTest {
protected:
    void SetUp() override {
        AreaDarkenerTest::SetUp();
        // The mask, the outline and the dust template are copied in before any scene is loaded, so
        // that the shipped scene can find them under its own paths.
        for (const char* path :
             {"assets/areas/JunkyardMask.json", "assets/areas/JunkyardOutline.json", "templates/vfx/JunkyardDust.json"})
            CopyGameContent(path);
    }
    AreaManager& LoadBase(VexaBaseSave& save) {
        // The last argument turns parse exceptions off. Broken text gives a discarded value
        // instead, which the next line reports as a test failure.
        const nlohmann::json base = nlohmann::json::parse(GameContent("scenes/__VexaBase.json"), nullptr, false);
        EXPECT_FALSE(base.is_discarded());
        // Both lists filter the shipped scene: an object has to be named in the second one to be
        // kept, and then loses the components whose type is not in the first. A new area object or
        // component that a test depends on must be added here, or it will be missing from the
        // loaded scene.
        const std::set<std::string> kept = {"AreaManager",
                                            "Area",
                                            "AreaObject",
                                            "AreaDarkener",
                                            "MeshFilter",
                                            "BoxCollider",
                                            "DarkenedAreaPolygon",
                                            "AreaFollowEffect",
                                            "ObjectRecalculateGraph"};
        const std::set<std::string> names = {"VexaBase",     "Junkyard",      "JunkyardOutline",
                                             "JunkyardDust", "JunkyardScrap", "AreaDarkener"};
        nlohmann::json scene = {{"objects", nlohmann::json::array()}};
        // The object is taken as a copy, so its components can be replaced while the parsed scene
        // stays as it was. Its other fields, such as id and parent, go over unchanged, which keeps
        // the links between the kept objects.
        for (nlohmann::json o : base["objects"]) {
            if (!names.contains(o["name"].get<std::string>())) continue;
            nlohmann::json components = nlohmann::json::array();
            for (const nlohmann::json& c : o.value("components", nlohmann::json::array()))
                if (kept.contains(c["type"].get<std::string>())) components.push_back(c);
            o["components"] = components;
            scene["objects"].push_back(o);
        }
        auto op = LoadScene("__VexaBase", scene.dump(), engine::LoadSceneMode::Single);
        EXPECT_FALSE(op->failed()) << op->error();
        AreaManager* manager = engine::FindObjectOfType<AreaManager>();
        EXPECT_NE(manager, nullptr);
        manager->Init(save);
        return *manager;
    }
    // The global mask's value under a point of the base's 40 m ground.
    static int MaskAt(float x, float z) {
        const engine::Texture* mask = engine::Shader::GetGlobalTexture(AreaDarkener::GlobalMaskProperty);
        // No mask and the black texture both count as clear, so a test can ask for 0 without
        // caring which of the two is set.
        if (mask == nullptr || mask == engine::Texture2D::blackTexture()) return 0;
        // Moves the range from -20 to 20 onto the mask's width: x = 12 gives (12 + 20) / 40 = 0.8
        // of the way across. Points have to lie below 20, as 20 itself would give the pixel just
        // past the last one. Row 0 of the mask is at z = -20.
        const int px = static_cast<int>((x + 20.0f) / 40.0f * static_cast<float>(mask->width()));
        const int pz = static_cast<int>((z + 20.0f) / 40.0f * static_cast<float>(mask->height()));
        return mask->GetPixel(px, pz);
    }
    static engine::SceneObject* Named(const AreaManager& manager, const char* name) {
        // Inactive objects are included, because the outline has to be found after it was switched
        // off, as in the reloaded scene. Only objects below the manager are searched.
        for (auto* t : manager.sceneObject().GetComponentsInChildren<engine::Transform>(true))
            if (t->sceneObject().name() == name) return &t->sceneObject();
        return nullptr;
    }
};

TEST_F(ShippedAreaDarkeningTest, TheLockedJunkyardIsDarkOutlinedAndDustyUntilItOpens) {
    // Global shader values outlive a scene, so they are reset to make sure that the mask and the
    // outline's corners read below come from this load.
    engine::Shader::ResetForTests();
    VexaBaseSave save;
    AreaManager& base = LoadBase(save);
    engine::SceneObject* outline = Named(base, "JunkyardOutline");
    engine::SceneObject* dust = Named(base, "JunkyardDust");
    ASSERT_NE(outline, nullptr);
    ASSERT_NE(dust, nullptr);
    Tick();
    // Dark over the junkyard and its gate, clear where the player starts, at the kitchen and at the camp.
    EXPECT_EQ(MaskAt(12, 10), 255);
    EXPECT_EQ(MaskAt(12, 6), 255);
    EXPECT_EQ(MaskAt(0, -6), 0);
    EXPECT_EQ(MaskAt(-11, -12), 0);
    EXPECT_EQ(MaskAt(13, -13), 0);
    EXPECT_TRUE(outline->activeInHierarchy());
    EXPECT_TRUE(dust->activeInHierarchy());
    EXPECT_TRUE(Named(base, "JunkyardScrap")->activeInHierarchy());
    EXPECT_EQ(engine::Shader::GetGlobalInt(DarkenedAreaPolygon::VertexCountProperty), 4);
    // The outline's corners stand inside the base's walls, around the junkyard.
    for (const engine::Vector4& v : engine::Shader::GetGlobalVectorArray(DarkenedAreaPolygon::VertexArrayProperty)) {
        // This runs over the whole array and not just the counted corners. The limit of 19.5 keeps
        // the outline half a metre inside the edge of the ground, which ends at 20.
        EXPECT_GE(v.x, 0.0f);
        EXPECT_LE(v.x, 19.5f);
        EXPECT_GE(v.z, 0.0f);
        EXPECT_LE(v.z, 19.5f);
    }

    base.UnlockArea(AreaType::Junkyard);
    // There is no tick between the unlock and these checks, so the mask and the area's objects
    // have to change within the call itself.
    EXPECT_EQ(Mask(), "black");
    EXPECT_FALSE(outline->activeInHierarchy());
    EXPECT_FALSE(dust->activeInHierarchy());
    EXPECT_FALSE(Named(base, "JunkyardScrap")->activeInHierarchy());

    // Loaded again with the junkyard open, nothing is dark from the start.
    AreaManager& reopened = LoadBase(save);
    // The same save was passed to the second load, so the junkyard is open from its record alone.
    // The outline and dust pointers from above belong to the earlier scene and are not used any
    // more.
    EXPECT_EQ(Mask(), "black");
    EXPECT_FALSE(Named(reopened, "JunkyardOutline")->activeInHierarchy());
}

}  // namespace
}  // namespace vexa::test
