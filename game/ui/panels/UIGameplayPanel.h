// The screen shown while playing: the game's start screen. `Setup` runs each time it is shown; the first one
// initialises the HUD's widgets. The HUD has a base view and a hunt view and follows the hunt state between them;
// it picks the stat button the current quest asks for and shows the info banner's announcements.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Tween.h"
#include "framework/ui/Panel.h"
#include "game/core/level/RaidScene.h"

namespace engine {
class Transform;
}

namespace vexa {

class QuestProcessor;
class UIBreakPowerUpButton;
class UIBuildingActionCompleteNotification;
class UIConversionCompleteNotification;
class UIInfoDisplay;
class UIPlayerDisplay;
class UIPlayerStatButton;
class UIQuestDisplay;
class UIQuestItemDisplay;
class Encounter;

class UIGameplayPanel : public Panel {
public:
    enum class State { Default = 0, Hunt = 1 };

    // After a raid ends, the quest banner comes back this much later (in the base view only).
    static constexpr float kQuestBannerReturnDelay = 2.5f;

    void Setup();
    void Initialize();
    void InitUILockers();
    void SetupStatsButtonLayout();
    void SetState(State state);
    void CheckShowBreakPowerUpButton();
    void CheckShopButton();
    void DisplayInfo(const std::string& majorText, const std::string& minorText,
                     std::optional<engine::Color> majorTextColor = std::nullopt);
    void SetStatsButton(QuestProcessor* processor);
    void OnQuestClaimed(QuestProcessor* processor);
    // The raid's share of the quest banner: hidden while an encounter runs, back a while after it ends, in the
    // base view only (an end seen in the hunt view brings it back with the base view).
    void OnEncounterStarted();
    void OnEncounterEnd(bool success);
    void OnOpenShopPanel();
    // Opens the settings screen, the game paused behind it.
    void OnOpenSettingsPanel();
    // The portrait: the info panel, game time paused while it is open.
    void OnPlayerDisplay();
    // After an evolution while a skin is worn, the keep-skin question some seconds of play later.
    static constexpr float kSkinPopupDelay = 8.0f;
    void OnEvolutionGained();
    void ShowCurrentSkinPopup();
    static constexpr const char* kFinishRaidText = RaidScene::kFinishRaidText;
    // During an encounter it refuses with a floating text; otherwise it opens the hunts list.
    void OnEnterHuntButton();
    void OnLeaveHuntButton();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    State state() const { return _state; }
    bool initialized() const { return _initialized; }
    int setups() const { return _setups; }
    UIPlayerDisplay* GetPlayerDisplay() const { return _playerDisplay.Get(); }
    UIQuestItemDisplay* GetQuestItemDisplay() const { return _questItemDisplay.Get(); }
    UIQuestDisplay* GetQuestDisplay() const { return _questDisplay.Get(); }
    UIInfoDisplay* GetInfoDisplay() const { return _infoDisplay.Get(); }
    UIBuildingActionCompleteNotification* GetBuildingActionNotification() const {
        return _buildingActionNotification.Get();
    }
    UIConversionCompleteNotification* GetConversionNotification() const { return _conversionNotification.Get(); }

    static void Reflect(engine::TypeBuilder<UIGameplayPanel>& t);

private:
    void OnRaidEncounterStarted(Encounter& encounter);
    void OnRaidEncounterCompleted(Encounter& encounter) { OnRaidEncounterEnded(encounter, true); }
    void OnRaidEncounterFailed(Encounter& encounter) { OnRaidEncounterEnded(encounter, false); }
    void OnRaidEncounterEnded(Encounter& encounter, bool success);
    void OnHuntEntered() { SetState(State::Hunt); }
    void OnHuntExited() { SetState(State::Default); }
    void OnInfo(const std::string& majorText, const std::string& minorText) { DisplayInfo(majorText, minorText); }
    void ScheduleQuestBannerReturn();
    void ReturnQuestBanner();

    engine::Ref<UIQuestDisplay> _questDisplay;
    engine::Ref<UIQuestItemDisplay> _questItemDisplay;
    engine::Ref<UIPlayerDisplay> _playerDisplay;
    engine::Ref<UIPlayerStatButton> _uiEvoButton;
    engine::Ref<UIPlayerStatButton> _uiBreakPowerButton;
    engine::Ref<UIPlayerStatButton> _uiGearPowerButton;
    engine::Ref<UIPlayerStatButton> _uiRunicPowerButton;
    engine::Ref<engine::Transform> _statButtonHolder;
    engine::Ref<UIInfoDisplay> _infoDisplay;
    // The hunt objective display and the raid displays are shown and hidden with the views here; what they show
    // comes with the hunt and raid screens.
    engine::Ref<engine::SceneObject> _huntObjectiveDisplay;
    engine::Ref<engine::SceneObject> _encounterObjectiveDisplay;
    engine::Ref<engine::SceneObject> _encounterEndedDisplay;
    engine::Ref<UIBuildingActionCompleteNotification> _buildingActionNotification;
    engine::Ref<UIConversionCompleteNotification> _conversionNotification;
    engine::Ref<UIBreakPowerUpButton> _addBreakDamageButton;
    engine::Ref<engine::SceneObject> _enterHuntButton;
    engine::Ref<engine::SceneObject> _exitHuntButton;
    engine::Ref<engine::SceneObject> _shopButton;
    State _state = State::Default;
    bool _initialized = false;
    int _setups = 0;
    engine::Tween _questBannerReturn;
    engine::Tween _skinPopupCall;
    bool _encounterRunning = false;
    bool _questBannerAwaitingReturn = false;
};

}  // namespace vexa
