/*
 * Drives the gameplay HUD from two sides: Setup, which initialises the widgets once and picks the
 * view, and static events subscribed while the panel is enabled. SetState is the one place that
 * switches views, and it rechecks the shop button because that depends on the view. The quest
 * banner follows its own small cycle: an encounter's start hides it, its end marks it as awaiting
 * return, and a delayed call brings it back once the base view is showing and no encounter runs.
 * Button presses reach their handlers through the methods registered in Reflect.
 */
#include "game/ui/panels/UIGameplayPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/core/CoreServices.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "game/actors/player/Player.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/level/RaidScene.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/SettingsSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/core/ui/GameplayInfoEvents.h"
#include "game/core/utils/GameUtils.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/progression/powerups/PowerUpManager.h"
#include "game/progression/raids/Encounter.h"
#include "game/progression/world/ObjectLocker.h"
#include "game/ui/hud/UIBreakPowerUpButton.h"
#include "game/ui/hud/UIBuildingActionCompleteNotification.h"
#include "game/ui/hud/UIConversionCompleteNotification.h"
#include "game/ui/hud/UIInfoDisplay.h"
#include "game/ui/hud/UIPlayerDisplay.h"
#include "game/ui/hud/UIPlayerStatButton.h"
#include "game/ui/hud/UIQuestItemDisplay.h"
#include "game/ui/hunts/UIHuntsPopup.h"
#include "game/ui/info/UIInfoPanel.h"
#include "game/ui/panels/UISettingsPanel.h"
#include "game/ui/quests/QuestBannerSubject.h"
#include "game/ui/quests/UIQuestDisplay.h"
#include "game/ui/raids/UIEncounterEndedDisplay.h"
#include "game/ui/raids/UIEncounterObjectiveDisplay.h"
#include "game/ui/shop/UIShopPanel.h"
#include "game/ui/skins/UICurrentSkinPopup.h"

namespace vexa {

namespace {

// Both overloads accept null, so callers can pass a ref's Get() straight in without testing
// whether the widget is there.
void SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetShown(const engine::Component* component, bool shown) {
    if (component != nullptr) component->sceneObject().SetActive(shown);
}

}  // namespace

void UIGameplayPanel::Setup() {
    ++_setups;
    if (!_initialized) Initialize();
    // The view is read from the hunt state and not assumed, so a panel set up during a hunt opens
    // in the hunt view.
    SetState(HuntState::huntActive ? State::Hunt : State::Default);
    CheckShowBreakPowerUpButton();
    CheckShopButton();
}

void UIGameplayPanel::Initialize() {
    // Initialize does not test this flag itself; the check in Setup is what keeps the widgets from
    // being initialised twice.
    _initialized = true;
    if (UIQuestDisplay* banner = _questDisplay.Get()) banner->Init();
    if (UIPlayerDisplay* portrait = _playerDisplay.Get()) portrait->Init();
    if (UIQuestItemDisplay* strip = _questItemDisplay.Get()) strip->Init();
    if (UIBuildingActionCompleteNotification* toast = _buildingActionNotification.Get()) toast->Init();
    if (UIConversionCompleteNotification* toast = _conversionNotification.Get()) toast->Init();
    if (UIBreakPowerUpButton* button = _addBreakDamageButton.Get()) button->Init();
    InitUILockers();
    SetupStatsButtonLayout();
}

void UIGameplayPanel::InitUILockers() {
    // Lockers are found by searching the panel's children, so a new one placed there needs no
    // field here.
    for (ObjectLocker* locker : sceneObject().GetComponentsInChildren<ObjectLocker>(true))
        locker->Init();
}

void UIGameplayPanel::SetupStatsButtonLayout() {
    // SetStatsButton tests the same remote flag the other way round: either the holder's layout
    // components are enabled here, or one button at a time is picked there.
    if (!Remote::UseOldStatButtonLayout()) return;
    engine::Transform* holder = _statButtonHolder.Get();
    if (holder == nullptr) return;
    if (auto* fitter = holder->sceneObject().GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(true);
    if (auto* layout = holder->sceneObject().GetComponent<engine::VerticalLayoutGroup>()) layout->SetEnabled(true);
}

void UIGameplayPanel::SetState(State state) {
    // Stored before anything else, because CheckShopButton at the end reads it.
    _state = state;
    const bool base = state == State::Default;
    if (!base) {
        // A banner brought back now would land, with any claim it plays, in the hunt view that hides it; it comes
        // back with the base view instead.
        _questBannerReturn.Kill();
    } else if (_questBannerAwaitingReturn && !_encounterRunning && !_questBannerReturn.IsActive()) {
        // Reached when an encounter ended during a hunt, or when a hunt cancelled a pending
        // return. The full delay counts from here: base view back at 10 s, banner back at 12.5 s.
        // A delay already running is left alone, so setting the base view again does not prolong
        // it.
        ScheduleQuestBannerReturn();
    }
    SetShown(_questDisplay.Get(), base);
    SetShown(_encounterObjectiveDisplay.Get(), base);
    SetShown(_huntObjectiveDisplay.Get(), !base);
    SetShown(_enterHuntButton.Get(), base);
    SetShown(_exitHuntButton.Get(), !base);
    SetShown(_buildingActionNotification.Get(), base);
    SetShown(_conversionNotification.Get(), base);
    if (engine::Transform* holder = _statButtonHolder.Get()) holder->sceneObject().SetActive(base);
    CheckShopButton();
}

void UIGameplayPanel::CheckShowBreakPowerUpButton() {
    UIBreakPowerUpButton* button = _addBreakDamageButton.Get();
    // The null test comes first, so without a button the power-up manager is not asked. The answer
    // is not stored; Setup and each quest claim ask again.
    SetShown(button, button != nullptr && PowerUpManager::IsPowerUpButtonActive(PowerUpType::BreakPowerUp));
}

void UIGameplayPanel::CheckShopButton() {
    // The global hunt flag and the panel's own view are separate states that can change at
    // different moments: this also runs on EnteringHunt, which does not switch the view. Both must
    // rule out a hunt before the button shows.
    const bool shown = GameUtils::IsQuestIndexCompleted(Remote::MinQuestIndexToShowPurchasesButton()) &&
                       !HuntState::huntActive && _state == State::Default;
    SetShown(_shopButton.Get(), shown);
}

void UIGameplayPanel::DisplayInfo(const std::string& majorText, const std::string& minorText,
                                  std::optional<engine::Color> majorTextColor) {
    // Announcements arriving through the event carry no colour, so the banner gets an empty
    // optional; a colour comes only from a direct call.
    if (UIInfoDisplay* banner = _infoDisplay.Get()) banner->Show(majorText, minorText, majorTextColor);
}

void UIGameplayPanel::SetStatsButton(QuestProcessor* processor) {
    if (Remote::UseOldStatButtonLayout()) return;
    using Kind = QuestBannerSubject::Kind;
    const std::shared_ptr<QuestBannerSubject> quest = QuestBannerSubject::For(processor);
    // A missing subject or quest counts as Other, which makes the break-power button the fallback.
    // Exactly one of the four buttons ends up shown: for ReachGearPower, gear is true, and the
    // evolution, runic and break-power conditions are all false.
    const Kind kind = quest != nullptr && quest->HasQuest() ? quest->QuestKind() : Kind::Other;
    const bool evolution = kind == Kind::ReachEvolution;
    const bool gear = kind == Kind::ReachGearPower;
    const bool ai = kind == Kind::ReachAiPower;
    SetShown(_uiEvoButton.Get(), evolution);
    SetShown(_uiGearPowerButton.Get(), gear);
    SetShown(_uiRunicPowerButton.Get(), ai);
    SetShown(_uiBreakPowerButton.Get(), !evolution && !gear && !ai);
}

void UIGameplayPanel::OnQuestClaimed(QuestProcessor* processor) {
    SetStatsButton(processor);
    // A claim may satisfy the quest index the shop button waits for, so the conditional buttons
    // are evaluated again along with the stat button.
    CheckShopButton();
    CheckShowBreakPowerUpButton();
}

void UIGameplayPanel::OnEncounterStarted() {
    _encounterRunning = true;
    // A new encounter takes back a pending return. With an end at 0 s and a start at 1 s, the call
    // due at 2.5 s is killed, and the wait begins afresh at the next end.
    _questBannerAwaitingReturn = false;
    _questBannerReturn.Kill();
    if (UIQuestDisplay* banner = _questDisplay.Get()) banner->Hide();
}

void UIGameplayPanel::OnEncounterEnd(bool) {
    _encounterRunning = false;
    // The flag is set in either view, but only the base view starts the delay. In the hunt view
    // the flag alone remains, and SetState acts on it when the base view returns.
    _questBannerAwaitingReturn = true;
    if (_state == State::Default) ScheduleQuestBannerReturn();
}

void UIGameplayPanel::OnRaidEncounterStarted(Encounter& encounter) {
    OnEncounterStarted();
    engine::SceneObject* stages = _encounterObjectiveDisplay.Get();
    if (auto* display = stages != nullptr ? stages->GetComponent<UIEncounterObjectiveDisplay>() : nullptr) {
        // The encounter is handed over before the animation is requested, so the display already
        // has its subject when it starts to appear.
        display->SetEncounter(&encounter);
        display->AnimateShow(UIEncounterObjectiveDisplay::kShowDelay);
    }
}

void UIGameplayPanel::OnRaidEncounterEnded(Encounter& encounter, bool success) {
    // Success and failure both arrive here and differ only in the flag. The quest banner's return
    // is settled first, and each display is looked up separately, so a missing one skips only its
    // own step.
    OnEncounterEnd(success);
    engine::SceneObject* stages = _encounterObjectiveDisplay.Get();
    if (auto* display = stages != nullptr ? stages->GetComponent<UIEncounterObjectiveDisplay>() : nullptr)
        display->Hide(success);
    engine::SceneObject* ended = _encounterEndedDisplay.Get();
    if (auto* banner = ended != nullptr ? ended->GetComponent<UIEncounterEndedDisplay>() : nullptr)
        banner->Show(encounter, success);
}

void UIGameplayPanel::ScheduleQuestBannerReturn() {
    // Any earlier call is cancelled before its handle is replaced, so at most one return is
    // pending and its delay counts from the latest request.
    _questBannerReturn.Kill();
    _questBannerReturn = engine::Tweens::DelayedCall(kQuestBannerReturnDelay, [this] { ReturnQuestBanner(); });
    _questBannerReturn.SetTarget(this);
}

void UIGameplayPanel::ReturnQuestBanner() {
    // Tested again when the delay runs out, because the view or the encounter may have changed
    // since it was scheduled. A refusal leaves the awaiting flag untouched, so SetState can still
    // schedule another return.
    if (_state != State::Default || _encounterRunning) return;
    _questBannerAwaitingReturn = false;
    if (UIQuestDisplay* banner = _questDisplay.Get()) banner->Show();
}

void UIGameplayPanel::OnOpenShopPanel() {
    UIManager* ui = CoreServices::TryUIManager();
    if (ui == nullptr) return;
    // Init works on the panel that ShowPanel returns, so here showing comes first; the settings
    // screen is fetched with GetPanel to allow the opposite order.
    if (UIShopPanel* shop = ui->ShowPanel<UIShopPanel>(true, true, {}, true)) shop->Init(UIShopPanel::ShopState::Main);
}

void UIGameplayPanel::OnOpenSettingsPanel() {
    UIManager* ui = CoreServices::TryUIManager();
    if (ui == nullptr) return;
    // Set up before it is shown, so its toggles show the stored values from the first frame.
    UISettingsPanel* settings = ui->GetPanel<UISettingsPanel>();
    // Without the panel there is nothing to fill with the stored values, so the show request is
    // skipped too.
    if (settings == nullptr) return;
    settings->Setup(Save::Instance().GetData<SettingsSave>());
    ui->ShowPanel<UISettingsPanel>(true, true, {}, true);
}

void UIGameplayPanel::OnPlayerDisplay() {
    if (UIManager* ui = CoreServices::TryUIManager()) ui->ShowPanel<UIInfoPanel>(true, true, {}, true);
}

void UIGameplayPanel::OnEvolutionGained() {
    const SkinSave* skins = Save::Instance().GetData<SkinSave>();
    // No question is scheduled without a skin record, after the player has opted out, or while the
    // default skin is worn.
    if (skins == nullptr || skins->DontAskToKeepSkin() || skins->SelectedSkin() == SkinType::Default) return;
    // Another evolution during the wait restarts it: evolutions at 0 s and 5 s lead to one
    // question, at 13 s.
    _skinPopupCall.Kill();
    _skinPopupCall = engine::Tweens::DelayedCall(kSkinPopupDelay, [this] { ShowCurrentSkinPopup(); });
    _skinPopupCall.SetTarget(this);
}

void UIGameplayPanel::ShowCurrentSkinPopup() {
    // The skin may have been taken off in the meantime.
    const SkinSave* skins = Save::Instance().GetData<SkinSave>();
    if (skins == nullptr || skins->SelectedSkin() == SkinType::Default) return;
    if (UIManager* ui = CoreServices::TryUIManager()) ui->ShowPopup<UICurrentSkinPopup>();
}

void UIGameplayPanel::OnEnterHuntButton() {
    // A hunt would take the player out of an encounter mid-fight.
    if (RaidScene::ActiveRaid() != nullptr) {
        engine::SceneObject* button = _enterHuntButton.Get();
        const engine::Transform* anchor =
            button != nullptr && button->transform().childCount() > 0 ? button->transform().GetChild(0) : nullptr;
        // The text appears at the button's first child, or at the panel's own position if there is
        // no button or child. The refusal itself does not depend on the text: the method returns
        // even without a text manager.
        if (FloatingUITextManager* texts = The::TryFloatingUIText())
            texts->Spawn(kFinishRaidText, anchor != nullptr ? anchor->position() : transform().position(), 150.0f,
                         1.0f);
        return;
    }
    if (UIManager* ui = CoreServices::TryUIManager()) ui->ShowPopup<UIHuntsPopup>();
}

void UIGameplayPanel::OnLeaveHuntButton() {
    ILevelServices* level = The::TryLevelServices();
    // This only passes the request on. The view does not change here; it follows when HuntExited
    // is raised.
    if (HuntManager* hunts = level != nullptr ? level->HuntManager() : nullptr) hunts->OnLeaveHunt();
}

// Every Add here needs a matching Remove in OnDisable, with the same event and method, or a
// disabled panel would go on being called. Events raised while the panel is disabled are missed,
// so Setup has to read the hunt state afresh.
void UIGameplayPanel::OnEnable() {
    QuestEvents::QuestStarted.Add(this, &UIGameplayPanel::SetStatsButton);
    QuestEvents::QuestClaimed.Add(this, &UIGameplayPanel::OnQuestClaimed);
    HuntState::EnteringHunt.Add(this, &UIGameplayPanel::CheckShopButton);
    HuntState::HuntEntered.Add(this, &UIGameplayPanel::OnHuntEntered);
    HuntState::HuntExited.Add(this, &UIGameplayPanel::OnHuntExited);
    GameplayInfoEvents::DisplayInfo.Add(this, &UIGameplayPanel::OnInfo);
    Encounter::Started.Add(this, &UIGameplayPanel::OnRaidEncounterStarted);
    Encounter::Completed.Add(this, &UIGameplayPanel::OnRaidEncounterCompleted);
    Encounter::Failed.Add(this, &UIGameplayPanel::OnRaidEncounterFailed);
    Player::EvolutionGained.Add(this, &UIGameplayPanel::OnEvolutionGained);
}

void UIGameplayPanel::OnDisable() {
    QuestEvents::QuestStarted.Remove(this, &UIGameplayPanel::SetStatsButton);
    QuestEvents::QuestClaimed.Remove(this, &UIGameplayPanel::OnQuestClaimed);
    HuntState::EnteringHunt.Remove(this, &UIGameplayPanel::CheckShopButton);
    HuntState::HuntEntered.Remove(this, &UIGameplayPanel::OnHuntEntered);
    HuntState::HuntExited.Remove(this, &UIGameplayPanel::OnHuntExited);
    GameplayInfoEvents::DisplayInfo.Remove(this, &UIGameplayPanel::OnInfo);
    Encounter::Started.Remove(this, &UIGameplayPanel::OnRaidEncounterStarted);
    Encounter::Completed.Remove(this, &UIGameplayPanel::OnRaidEncounterCompleted);
    Encounter::Failed.Remove(this, &UIGameplayPanel::OnRaidEncounterFailed);
    Player::EvolutionGained.Remove(this, &UIGameplayPanel::OnEvolutionGained);
}

void UIGameplayPanel::OnDestroy() {
    // Both delayed calls capture this as a raw pointer, so neither may outlive the panel.
    // OnDisable does not cancel them, which leaves it to this method.
    _questBannerReturn.Kill();
    _skinPopupCall.Kill();
}

void UIGameplayPanel::Reflect(engine::TypeBuilder<UIGameplayPanel>& t) {
    // The reflected names are plain strings, separate from the C++ identifiers: renaming a member
    // does not change the name it is registered under.
    t.Base<Panel>()
        .Field("_questDisplay", &UIGameplayPanel::_questDisplay)
        .Field("_questItemDisplay", &UIGameplayPanel::_questItemDisplay)
        .Field("_playerDisplay", &UIGameplayPanel::_playerDisplay)
        .Field("_uiEvoButton", &UIGameplayPanel::_uiEvoButton)
        .Field("_uiBreakPowerButton", &UIGameplayPanel::_uiBreakPowerButton)
        .Field("_uiGearPowerButton", &UIGameplayPanel::_uiGearPowerButton)
        .Field("_uiRunicPowerButton", &UIGameplayPanel::_uiRunicPowerButton)
        .Field("_statButtonHolder", &UIGameplayPanel::_statButtonHolder)
        .Field("_infoDisplay", &UIGameplayPanel::_infoDisplay)
        .Field("_huntObjectiveDisplay", &UIGameplayPanel::_huntObjectiveDisplay)
        .Field("_encounterObjectiveDisplay", &UIGameplayPanel::_encounterObjectiveDisplay)
        .Field("_encounterEndedDisplay", &UIGameplayPanel::_encounterEndedDisplay)
        .Field("_buildingActionNotification", &UIGameplayPanel::_buildingActionNotification)
        .Field("_conversionNotification", &UIGameplayPanel::_conversionNotification)
        .Field("_addBreakDamageButton", &UIGameplayPanel::_addBreakDamageButton)
        .Field("_enterHuntButton", &UIGameplayPanel::_enterHuntButton)
        .Field("_exitHuntButton", &UIGameplayPanel::_exitHuntButton)
        .Field("_shopButton", &UIGameplayPanel::_shopButton)
        .Method("OnOpenShopPanel", &UIGameplayPanel::OnOpenShopPanel)
        .Method("OnOpenSettingsPanel", &UIGameplayPanel::OnOpenSettingsPanel)
        .Method("OnPlayerDisplay", &UIGameplayPanel::OnPlayerDisplay)
        .Method("OnEnterHuntButton", &UIGameplayPanel::OnEnterHuntButton)
        .Method("OnLeaveHuntButton", &UIGameplayPanel::OnLeaveHuntButton);
}

namespace {
// A namespace-scope object, so the registration happens during static initialisation and needs no
// explicit call.
const engine::TypeRegistrar<UIGameplayPanel> registrar("UIGameplayPanel");
}

}  // namespace vexa
