/*
 * Builds the state that building tests share and starts or restarts a run on it. The services
 * object is made once per test and outlives scene loads, while the store and the wallet are set up
 * anew at each start. StartRun remembers its scene, so both restart paths can load it again; they
 * differ in whether pending writes are saved or dropped first.
 */
#include "tests/game/progression/buildings/BuildingFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"

namespace vexa::test {

void BuildingFixture::SetUp() {
    ContentFixture::SetUp();
    engine::SceneObject* object = engine::SceneObject::Create("GameManager");
    // StartRun loads in Single mode, which clears the previous scene, so the services must not
    // belong to it.
    engine::SceneObject::DontDestroyOnLoad(object);
    services = object->AddComponent<ClockServices>();
    services->now = 1'000'000;
    The::Init(services);
    StartStore();
}

void BuildingFixture::TearDown() {
    The::ResetForTests();
    ContentFixture::TearDown();
}

void BuildingFixture::StartStore() {
    Save::ResetSave();
    // The record is fetched after the reset, so the wallet works on the store of this start.
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
}

std::vector<engine::SceneObject*> BuildingFixture::StartRun(const std::string& sceneText, const std::string& name) {
    _sceneText = sceneText;
    _sceneName = name;
    auto op = LoadScene(name, sceneText, engine::LoadSceneMode::Single);
    EXPECT_FALSE(op->failed()) << op->error();
    _scene = op->scene();
    return _scene != nullptr ? _scene->GetRootObjects() : std::vector<engine::SceneObject*>{};
}

std::vector<engine::SceneObject*> BuildingFixture::Restart() {
    EXPECT_TRUE(Save::Instance().ForceSaveToDisk());
    StartStore();
    return StartRun(_sceneText, _sceneName);
}

std::vector<engine::SceneObject*> BuildingFixture::CrashAndRestart() {
    engine::Preferences::DiscardPendingForTests();
    StartStore();
    return StartRun(_sceneText, _sceneName);
}

GameProgressSave& BuildingFixture::Progress() {
    return *Save::Instance().GetData<GameProgressSave>();
}

void BuildingFixture::SetWallet(CurrencyType type, int amount) {
    Currencies::SetCurrency(type, amount);
}

int BuildingFixture::Wallet(CurrencyType type) {
    return Currencies::GetUnreserved(type);
}

void BuildingFixture::Seconds(int seconds) {
    // Ten frames of 0.1 make one second: Seconds(3) runs 30 frames. The wall clock in
    // services->now is not moved here.
    Frames(seconds * 10, 0.1);
}

}  // namespace vexa::test
