/*
 * Drives the static facade The through the life of its providers: none yet, one given to Init, a
 * second one after it, and one destroyed. The fakes answer with fixed stamps and made-up
 * addresses, which tells a test which provider replied. The facade tracks the framework side and
 * the game side apart, so a provider lacking the game interface replaces only the first. Once a
 * side has no live provider, its plain getters throw NoServiceProviderError, while PointersManager
 * and the Try forms answer null.
 */
#include "game/core/services/The.h"

#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/core/IPublisher.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakePublisher.h"

namespace {

using vexa::The;

class FrameworkProvider : public vexa::IServiceProvider {
public:
    std::int64_t stamp = 100;
    vexa::UIManager* UIManager() const override { return nullptr; }
    vexa::CoreSceneManager* CoreSceneManager() const override { return nullptr; }
    vexa::BaseCameraManager* BaseCameraManager() const override { return nullptr; }
    vexa::IGameSettings* GameSettings() const override { return nullptr; }
    std::int64_t LocalTimestamp() const override { return stamp; }
    // One ahead of the local stamp, so that a facade mixing up the two clocks would show: 100
    // against 101.
    std::int64_t ServerTimestamp() const override { return stamp + 1; }
};

// A framework-only provider: a component, as every provider must be.
class FrameworkOnlyProvider : public engine::Component, public FrameworkProvider {};

// A game-scene provider that is a component, as the game manager is.
class GameProvider : public engine::Component, public FrameworkProvider, public vexa::IVexaServicesProvider {
public:
    // The address is only compared, and must never be dereferenced. Being non-null, it can be told
    // from a lost provider.
    vexa::ILevelServices* Level() const override { return reinterpret_cast<vexa::ILevelServices*>(0x10); }
    vexa::ICloudSaveService* CloudSaveService() const override { return nullptr; }
    vexa::GameResources* Resources() const override { return nullptr; }
    vexa::PoolSystem* PoolSystem() const override { return nullptr; }
    vexa::UIOffscreenPointersManager* PointersManager() const override {
        return reinterpret_cast<vexa::UIOffscreenPointersManager*>(0x20);
    }
    vexa::FloatingUITextManager* FloatingUITextManager() const override { return nullptr; }
    vexa::FloatingWorldTextsManager* FloatingWorldTextsManager() const override { return nullptr; }
};

using TheTest = vexa::test::EngineFixture;

// Needs a facade holding no provider from an earlier test, or nothing below would throw.
TEST_F(TheTest, BeforeAnyProviderOnlyPointersManagerAnswers) {
    EXPECT_EQ(The::PointersManager(), nullptr);
    EXPECT_FALSE(The::HasServiceProvider());
    EXPECT_THROW((void)The::UIManager(), vexa::NoServiceProviderError);
    EXPECT_THROW((void)The::LevelServices(), vexa::NoServiceProviderError);
}

TEST_F(TheTest, AFrameworkOnlyProviderKeepsTheEarlierGameServices) {
    auto* game = engine::SceneObject::Create("Game")->AddComponent<GameProvider>();
    The::Init(game);
    EXPECT_EQ(The::LocalTimestamp(), 100);
    auto* other = engine::SceneObject::Create("Other")->AddComponent<FrameworkOnlyProvider>();
    other->stamp = 500;
    The::Init(other);
    EXPECT_EQ(The::LocalTimestamp(), 500);  // seen at once, no caching
    EXPECT_EQ(The::ServerTimestamp(), 501);
    // The second provider lacks the game interface, so the level services still come from the
    // first one, while both clocks already come from the second.
    EXPECT_EQ(The::LevelServices(), game->Level());
}

TEST_F(TheTest, ADestroyedProviderIsNeverHandedOut) {
    auto* game = engine::SceneObject::Create("Game")->AddComponent<GameProvider>();
    The::Init(game);
    ASSERT_NE(The::PointersManager(), nullptr);
    // Destroying the scene object takes its provider component with it. The checks wait for a
    // Tick, so that the destruction has been carried out.
    engine::Object::Destroy(&game->sceneObject());
    Tick();
    EXPECT_FALSE(The::HasServiceProvider());
    EXPECT_FALSE(The::HasGameServices());
    // The fake returned a non-null address before, so null means that the facade no longer asks
    // the destroyed component.
    EXPECT_EQ(The::PointersManager(), nullptr);
    EXPECT_THROW((void)The::LocalTimestamp(), vexa::NoServiceProviderError);
}

TEST_F(TheTest, AProviderThatIsNotAnObjectIsRefusedAndKeepsTheEarlierOnes) {
    auto* game = engine::SceneObject::Create("Game")->AddComponent<GameProvider>();
    The::Init(game);
    // Its end could never be seen, so it would be handed out after it.
    struct PlainGameProvider : FrameworkProvider, vexa::IVexaServicesProvider {
        vexa::ILevelServices* Level() const override { return nullptr; }
        vexa::ICloudSaveService* CloudSaveService() const override { return nullptr; }
        vexa::GameResources* Resources() const override { return nullptr; }
        vexa::PoolSystem* PoolSystem() const override { return nullptr; }
        vexa::UIOffscreenPointersManager* PointersManager() const override { return nullptr; }
        vexa::FloatingUITextManager* FloatingUITextManager() const override { return nullptr; }
        vexa::FloatingWorldTextsManager* FloatingWorldTextsManager() const override { return nullptr; }
    } plain;
    // A stamp other than the default 100 makes a wrongly accepted provider visible in
    // LocalTimestamp.
    plain.stamp = 500;
    // The struct has both interfaces, so both sides could be taken over. The refusal throws
    // nothing: it logs one error and leaves both sides as they were, with stamp 100 and the level
    // at 0x10.
    The::Init(&plain);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    EXPECT_EQ(The::LocalTimestamp(), 100);
    EXPECT_EQ(The::LevelServices(), game->Level());

    engine::Object::Destroy(&game->sceneObject());
    Tick();
    // The refused provider is still alive at this point, so these answers also show that it was
    // not kept as a fallback.
    EXPECT_FALSE(The::HasServiceProvider());
    EXPECT_FALSE(The::HasGameServices());
}

TEST_F(TheTest, PublisherAndServerRecordLiveForTheProcess) {
    auto publisher = std::make_shared<vexa::test::FakePublisher>();
    The::SetPublisher(publisher);
    EXPECT_EQ(The::Publisher(), publisher.get());
    // Gives up the test's own reference, so that only the facade's can keep the publisher alive.
    publisher.reset();
    EXPECT_NE(The::Publisher(), nullptr);  // the facade keeps it alive
}

// Every game service at a distinct made-up address, so that a forwarding mix-up shows.
class EveryGameService : public GameProvider {
public:
    vexa::GameResources* Resources() const override { return reinterpret_cast<vexa::GameResources*>(0x30); }
    vexa::PoolSystem* PoolSystem() const override { return reinterpret_cast<vexa::PoolSystem*>(0x40); }
    vexa::FloatingUITextManager* FloatingUITextManager() const override {
        return reinterpret_cast<vexa::FloatingUITextManager*>(0x50);
    }
    vexa::FloatingWorldTextsManager* FloatingWorldTextsManager() const override {
        return reinterpret_cast<vexa::FloatingWorldTextsManager*>(0x60);
    }
};

// The order must match the expected addresses in the test below, as the results are compared by
// position. PointersManager is left out because its plain form already answers null.
std::vector<const void*> TryGameServices() {
    return {The::TryLevelServices(), The::TryResources(), The::TryPoolSystem(), The::TryFloatingUIText(),
            The::TryFloatingWorldText()};
}

TEST_F(TheTest, TheGameTryFormsAnswerWhereTheOthersWouldThrow) {
    // Five nulls, one for each Try getter in the helper; the count has to grow with that list.
    const std::vector<const void*> none(5, nullptr);
    const std::vector<const void*> provided = {reinterpret_cast<const void*>(0x10), reinterpret_cast<const void*>(0x30),
                                               reinterpret_cast<const void*>(0x40), reinterpret_cast<const void*>(0x50),
                                               reinterpret_cast<const void*>(0x60)};
    EXPECT_EQ(TryGameServices(), none);
    EXPECT_EQ(The::TryUIManager(), nullptr);

    auto* game = engine::SceneObject::Create("Game")->AddComponent<EveryGameService>();
    The::Init(game);
    EXPECT_EQ(TryGameServices(), provided);
    // The optional tells a missing provider apart from a stamp that happens to be 0.
    EXPECT_EQ(The::TryLocalTimestamp(), std::optional<std::int64_t>(100));
    // A framework-only provider keeps the game services, for the Try forms too.
    The::Init(engine::SceneObject::Create("Other")->AddComponent<FrameworkOnlyProvider>());
    EXPECT_EQ(TryGameServices(), provided);

    // Only the game provider goes; the framework-only one stays alive, so the two sides now
    // differ.
    engine::Object::Destroy(&game->sceneObject());
    Tick();
    EXPECT_EQ(TryGameServices(), none);
    // The plain form throws for a lost game side even though a framework provider is still there.
    EXPECT_THROW((void)The::Resources(), vexa::NoServiceProviderError);
    // This 100 comes from the framework-only provider, whose stamp has the same default as the
    // destroyed one's.
    EXPECT_EQ(The::TryLocalTimestamp(), std::optional<std::int64_t>(100));
}

}  // namespace
