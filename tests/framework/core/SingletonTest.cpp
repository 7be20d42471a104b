/*
 * Checks that a singleton component is looked up before one is made, and that quitting or
 * destroying the instance leaves later lookups null. The state is held per type and outlives a
 * test, so SetUp resets both types once the base fixture is ready.
 */
#include "framework/core/Singleton.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

class Jukebox : public vexa::Singleton<Jukebox> {};
class Clockwork : public vexa::Singleton<Clockwork> {};

class SingletonTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Jukebox::ResetForTests();
        Clockwork::ResetForTests();
    }
};

TEST_F(SingletonTest, AnExistingComponentIsTakenAndNothingIsMade) {
    // The object is inactive, so the lookup must also reach components on inactive objects.
    auto* placed = engine::SceneObject::Create("Placed", nullptr, false)->AddComponent<Jukebox>();
    const size_t objects = engine::Engine::Instance().objectCount();
    EXPECT_EQ(Jukebox::Instance(), placed);
    EXPECT_EQ(Jukebox::Instance(), placed);
    EXPECT_EQ(engine::Engine::Instance().objectCount(), objects);
}

TEST_F(SingletonTest, OneIsMadeOnAPersistentObjectAndGoneAfterQuit) {
    Clockwork* made = Clockwork::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->sceneObject().name().find("Clockwork (Singleton)"), std::string::npos);
    EXPECT_EQ(made->sceneObject().scene(), engine::SceneManager::dontDestroyOnLoadScene());
    engine::Engine::Instance().Quit();
    EXPECT_EQ(Clockwork::Instance(), nullptr);
}

TEST_F(SingletonTest, DestroyingTheInstanceEndsItForTheProcess) {
    Jukebox* made = Jukebox::Instance();
    engine::Object::Destroy(&made->sceneObject());
    // One frame lets the destruction take effect before the next lookup.
    Tick();
    EXPECT_EQ(Jukebox::Instance(), nullptr);
}

}  // namespace
