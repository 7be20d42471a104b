// The shipped guides, quest chain and off-screen pointers together: the first quests of the demo chain point at
// their resources, and the screen marker follows the pointer from one quest's target to the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/SceneDocument.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/CurrencySources.h"
#include "game/core/level/HuntState.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/services/The.h"
#include "game/core/ui/UIOffscreenPointersManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/QuestProcessor.h"
#include "game/progression/quests/guidance/QuestPointerHelper.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// The shipped game scene's pool, quest manager and guides, and the interface's off-screen pointers, at the root of
// a scene of their own beside two resource sources.
std::string ShippedGuidanceScene() {
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    auto game = engine::ReadContentJson("scenes/__GameManager.json");
    EXPECT_TRUE(game) << game.error().message;
    if (!game) return "{}";
    for (nlohmann::json o : (*game)["objects"]) {
        if (o["name"] != "Pools" && o["name"] != "QuestManager" && o["name"] != "QuestGuides") continue;
        o.erase("parent");
        scene["objects"].push_back(o);
    }
    EXPECT_EQ(scene["objects"].size(), 3u) << "the game scene lacks its pool, quest manager or guides";
    auto ui = engine::ReadContentJson("templates/ui/GameUIManager.json");
    EXPECT_TRUE(ui) << ui.error().message;
    if (!ui) return "{}";
    // The interface's pointers object, renumbered beside the game scene's objects; a root canvas of its own here.
    const std::string pointers = [&] {
        for (const nlohmann::json& o : (*ui)["objects"])
            if (o["name"] == "OffscreenPointers") return o.dump();
        return std::string();
    }();
    EXPECT_FALSE(pointers.empty()) << "the interface has no off-screen pointers";
    std::string renumbered = pointers;
    for (size_t at = renumbered.find(":400"); at != std::string::npos; at = renumbered.find(":400"))
        renumbered.replace(at, 4, ":449");
    nlohmann::json object = nlohmann::json::parse(renumbered);
    object.erase("parent");
    object["components"][0]["fields"]["overrideSorting"] = false;
    scene["objects"].push_back(object);
    scene["objects"].push_back({{"id", 446}, {"name", "WoodSource"}, {"transform", {{"position", {3, 0, 10}}}}});
    scene["objects"].push_back({{"id", 447}, {"name", "MetalSource"}, {"transform", {{"position", {-4, 0, 12}}}}});
    return scene.dump();
}

class QuestPointerContentTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        ASSERT_TRUE(static_cast<bool>(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>())));
        Save::ResetSave();
        engine::Screen::SetResolution(1080, 1920);
        std::filesystem::copy(
            std::filesystem::path(VEXA_SOURCE_DIR) / "content", root_,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        auto resources = engine::Assets::Load<GameResources>("assets/GameResources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services = engine::SceneObject::Create("GameManager")->AddComponent<TestServices>();
        services->resources = *resources;
        The::Init(services);
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());

        auto op = LoadScene("Guidance", ShippedGuidanceScene());
        ASSERT_FALSE(op->failed()) << op->error();
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            objects[root->name()] = root;
        pointers = engine::FindObjectOfType<UIOffscreenPointersManager>();
        quests = engine::FindObjectOfType<QuestManager>();
        ASSERT_NE(pointers, nullptr);
        ASSERT_NE(quests, nullptr);
        services->pointers = pointers;
        engine::SceneObject* camera = engine::SceneObject::Create("MainCamera");
        camera->transform().SetPosition({0.0f, 14.0f, -12.0f});
        camera->transform().SetEulerAngles({50.0f, 0.0f, 0.0f});
        mainCam = camera->AddComponent<engine::Camera>();
        pointers->Init(mainCam, engine::SceneObject::Create("UICamera")->AddComponent<engine::Camera>());
        CurrencySources::SetFinder([this](CurrencyType type) -> engine::Transform* {
            const char* name = type == CurrencyType::Wood    ? "WoodSource"
                               : type == CurrencyType::Metal ? "MetalSource"
                                                             : "";
            engine::SceneObject* source = Object(name);
            return source != nullptr ? &source->transform() : nullptr;
        });
    }
    void TearDown() override {
        CurrencySources::ResetForTests();
        engine::Screen::ResetForTests();
        Save::ResetSave();
        ContentFixture::TearDown();
    }

    void UntilSetUp() {
        for (int i = 0; i < 10 && quests->IsSettingUpQuest(); ++i)
            Tick();
        ASSERT_FALSE(quests->IsSettingUpQuest());
    }
    std::string Current() const {
        const QuestProcessor* current = quests->CurrentQuest();
        return current != nullptr ? current->Quest().Description() : "none";
    }
    // Where the one screen marker points, in the world; far away when there is not exactly one.
    engine::Vector3 Pointed() const {
        const auto shown = pointers->Pointers();
        if (shown.size() != 1 || shown[0]->Target() == nullptr) return engine::Vector3(1e9f);
        return shown[0]->Target()->position();
    }
    engine::SceneObject* Object(const std::string& name) const {
        auto it = objects.find(name);
        return it != objects.end() ? it->second.Get() : nullptr;
    }
    engine::Vector3 At(const char* name) const { return Object(name)->transform().position(); }

    std::map<std::string, engine::Ref<engine::SceneObject>> objects;

    TestServices* services = nullptr;
    UIOffscreenPointersManager* pointers = nullptr;
    QuestManager* quests = nullptr;
    engine::Camera* mainCam = nullptr;
};

TEST_F(QuestPointerContentTest, TheScreenMarkerFollowsThePointerToTheNextQuestsTarget) {
    quests->Init(nullptr, *Save::Instance().GetData<QuestSave>());
    quests->StartGame();
    UntilSetUp();
    ASSERT_EQ(Current(), "Collect wood");
    ASSERT_NE(quests->PointerHelper(), nullptr);
    EXPECT_LT(glm::distance(Pointed(), At("WoodSource")), 1e-4f);
    Tick();
    // The source stands in front of the camera: the marker sits over it, without its arrow.
    const UIOffscreenPointer* marker = pointers->Pointers().at(0);
    EXPECT_FALSE(marker->Arrow()->sceneObject().activeSelf());
    EXPECT_NE(marker->IconImage()->sprite(), nullptr);

    Currencies::ModifyCurrency(CurrencyType::Wood, 5);
    // Complete: the guide lets go of its pointer, and the screen marker goes with it on the same frame.
    EXPECT_TRUE(pointers->Pointers().empty());
    quests->CurrentQuest()->Claim();
    UntilSetUp();
    ASSERT_EQ(Current(), "Collect metal");
    EXPECT_LT(glm::distance(Pointed(), At("MetalSource")), 1e-4f);

    // In a hunt the pointer is hidden and its screen marker with it; back home both return.
    HuntState::HuntEntered.Raise();
    EXPECT_TRUE(pointers->Pointers().empty());
    HuntState::HuntExited.Raise();
    EXPECT_LT(glm::distance(Pointed(), At("MetalSource")), 1e-4f);

    // The metal's source is destroyed: its pointer and screen marker go with it.
    engine::Object::Destroy(Object("MetalSource"));
    Tick();
    EXPECT_TRUE(pointers->Pointers().empty());
    EXPECT_TRUE(quests->PointerHelper()->HelperObjects().empty());
}

}  // namespace
}  // namespace vexa::test
