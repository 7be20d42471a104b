// The framework's service facade: forwarding with no caching, a destroyed provider counting as none, and the
// non-throwing forms that code outside the game scene uses.
#include "framework/core/CoreServices.h"

#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::CoreServices;

// Every answer is a distinct made-up address, so that a forwarding mix-up shows.
class Provider : public engine::Component, public vexa::IServiceProvider {
public:
    std::int64_t stamp = 100;
    vexa::UIManager* UIManager() const override { return reinterpret_cast<vexa::UIManager*>(0x10); }
    vexa::CoreSceneManager* CoreSceneManager() const override {
        return reinterpret_cast<vexa::CoreSceneManager*>(0x20);
    }
    vexa::BaseCameraManager* BaseCameraManager() const override {
        return reinterpret_cast<vexa::BaseCameraManager*>(0x30);
    }
    vexa::IGameSettings* GameSettings() const override { return reinterpret_cast<vexa::IGameSettings*>(0x40); }
    std::int64_t LocalTimestamp() const override { return stamp; }
    std::int64_t ServerTimestamp() const override { return stamp + 1; }
};

std::vector<const void*> TryAll() {
    return {CoreServices::TryUIManager(), CoreServices::TryCoreSceneManager(), CoreServices::TryInternalCameraManager(),
            CoreServices::TryGameSettings()};
}
const std::vector<const void*> kNone(4, nullptr);
const std::vector<const void*> kProvided = {reinterpret_cast<const void*>(0x10), reinterpret_cast<const void*>(0x20),
                                            reinterpret_cast<const void*>(0x30), reinterpret_cast<const void*>(0x40)};

using CoreServicesTest = vexa::test::EngineFixture;

TEST_F(CoreServicesTest, TheTryFormsAnswerWhereTheOthersWouldThrow) {
    EXPECT_EQ(TryAll(), kNone);
    EXPECT_EQ(CoreServices::TryLocalTimestamp(), std::nullopt);
    EXPECT_EQ(CoreServices::TryServerTimestamp(), std::nullopt);
    EXPECT_THROW((void)CoreServices::CoreSceneManager(), vexa::NoServiceProviderError);

    auto* provider = engine::SceneObject::Create("Game")->AddComponent<Provider>();
    CoreServices::Init(provider);
    EXPECT_EQ(TryAll(), kProvided);
    EXPECT_EQ(CoreServices::TryLocalTimestamp(), std::optional<std::int64_t>(100));
    provider->stamp = 7;
    EXPECT_EQ(CoreServices::TryServerTimestamp(), std::optional<std::int64_t>(8));
    EXPECT_EQ(CoreServices::InternalCameraManager(), kProvided[2]);

    engine::Object::Destroy(&provider->sceneObject());
    Tick();
    EXPECT_EQ(TryAll(), kNone);
    EXPECT_EQ(CoreServices::TryLocalTimestamp(), std::nullopt);
    EXPECT_THROW((void)CoreServices::GameSettings(), vexa::NoServiceProviderError);
}

}  // namespace
