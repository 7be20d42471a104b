// A base scene whose buildings make their widgets under a small game interface: a currency bar with a counter per
// resource, the interface's pool for flying icons and floating texts, a recording audio provider, and a wall clock
// the test sets. Actions and widgets are found by the building they belong to.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/ui/IAudioProvider.h"
#include "game/core/types/BuildingType.h"
#include "game/core/types/CurrencyType.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/ui/buildings/UIBuildingAction.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/FakePublisher.h"

namespace vexa {
class GameResources;
class VexaUIManager;
}  // namespace vexa

namespace vexa::test {

class WidgetServices : public TestServices {
public:
    vexa::FloatingUITextManager* floatingUi = nullptr;
    vexa::BaseCameraManager* cameras = nullptr;
    vexa::FloatingUITextManager* FloatingUITextManager() const override { return floatingUi; }
    vexa::BaseCameraManager* BaseCameraManager() const override { return cameras; }
};

class RecordingAudio : public engine::Component, public IAudioProvider {
public:
    int popoverShows = 0;
    int popoverHides = 0;
    void Init() override {}
    void PlayDefaultPopupShow() override {}
    void PlayDefaultPopupHide() override {}
    void PlayDefaultPanelShow() override {}
    void PlayDefaultPanelHide() override {}
    void PlayDefaultPopoverShow() override { ++popoverShows; }
    void PlayDefaultPopoverHide() override { ++popoverHides; }
    void PlayDefaultClickSound() override {}
    void PlayClickDown() override {}
    void PlayClickUp() override {}
    void ToggleMuffle(bool) override {}
};

// Ads ready or not, watched to the reward or not.
class AdPublisher : public FakePublisher {
public:
    bool available = true;
    int shown = 0;
    bool IsRewardedAvailable(const std::string&) const override { return available; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) override {
        ++shown;
        FakePublisher::ShowRewarded(placement, std::move(callback));
    }
};

class BuildingWidgetFixture : public ContentFixture {
protected:
    // The armory's upgrade is paid from the wallet (level 0: Stone 20 and Metal 5; level 1: Stone 40; 100 s each);
    // the station's construction takes deposits (Wood 100 at level 0, Wood 10 at level 1; 100 s each).
    static constexpr const char* kArmoryTable = R"({"type": "BuildingActionRequirementData", "fields": {
        "_requirements": [{"loot": [{"type": "Stone", "amount": 20}, {"type": "Metal", "amount": 5}], "duration": 100},
                          {"loot": [{"type": "Stone", "amount": 40}], "duration": 100}]}})";
    static constexpr const char* kStationTable = R"({"type": "BuildingActionRequirementData", "fields": {
        "_requirements": [{"loot": [{"type": "Wood", "amount": 100}], "duration": 100},
                          {"loot": [{"type": "Wood", "amount": 10}], "duration": 100}]}})";

    void SetUp() override;
    void TearDown() override;

    // Loads the base scene with these requirement tables on a new save.
    void StartRun(const std::string& armoryTable = kArmoryTable, const std::string& stationTable = kStationTable);

    static BuildingAction& Armory();
    static BuildingAction& Station();
    static UIBuildingAction& Widget(BuildingAction& action);
    static int ArmoryLevel();
    static void SetWallet(CurrencyType type, int amount);
    static int Wallet(CurrencyType type);
    // Whole seconds of frames on the game clock.
    void Seconds(float seconds);
    // What the bar's counter of the currency shows.
    std::string Counter(CurrencyType type) const;
    // Floating interface texts currently shown, by text.
    int FloatingTexts(const std::string& text) const;

    WidgetServices* services = nullptr;
    VexaUIManager* ui = nullptr;
    RecordingAudio* audio = nullptr;
    GameResources* resources = nullptr;
    std::shared_ptr<AdPublisher> publisher;

private:
    int _runs = 0;
};

// Shown: active in the hierarchy and not scaled away.
bool Visible(const engine::SceneObject* object);
const engine::SceneObject* Child(const engine::Component& widget, const std::string& path);

}  // namespace vexa::test
