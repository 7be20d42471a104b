/*
 * Summarises the upgrade actions of the stat buildings in one HUD element. Init collects the
 * actions and subscribes to them and to two static player events; all of these lead to
 * UpdateDisplay, which rebuilds the list of running actions and switches the marks. While that
 * list isn't empty, Update animates the ring and calls UpdateDisplay every frame, because a timer
 * can run out without an event. Once the list is empty the polling stops, and an event has to
 * start it again.
 */
#include "game/ui/hud/UIPlayerDisplay.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "framework/utils/Extensions.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/PlayerStatsIconDatabase.h"
#include "game/core/config/SkinData.h"
#include "game/core/config/SkinsDatabase.h"
#include "game/core/save/SkinSave.h"
#include "game/core/services/The.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeAiPowerAction.h"
#include "game/progression/buildings/UpgradeBreakPowerAction.h"
#include "game/progression/buildings/UpgradeEvolutionAction.h"
#include "game/progression/buildings/UpgradeGearPowerAction.h"

namespace vexa {

namespace {

// The timer must have been started as well as passed, so an action whose timer was not initialised
// raises no claim mark.
bool HasFinished(const BuildingAction& action) {
    return action.IsTimerInitialized() && action.HasTimerPassed();
}

}  // namespace

void UIPlayerDisplay::Init() {
    // Makes a repeated Init harmless: the old handlers are removed first. This has to come before
    // the clear, since Unsubscribe finds the actions through the list.
    Unsubscribe();
    _actions.clear();
    // A building that is missing (a scene without it) is simply not watched.
    if (Building* b = BuildingManager::GetBuilding(BuildingType::EvolutionStation))
        Watch(b->TryGetBuildingAction<UpgradeEvolutionAction>());
    if (Building* b = BuildingManager::GetBuilding(BuildingType::BreakPowerStation))
        Watch(b->TryGetBuildingAction<UpgradeBreakPowerAction>());
    if (Building* b = BuildingManager::GetBuilding(BuildingType::GearArmory))
        Watch(b->TryGetBuildingAction<UpgradeGearPowerAction>());
    if (Building* b = BuildingManager::GetBuilding(BuildingType::AiAltar)) {
        // This building can hold several actions of the same type, and each one is watched and
        // counted separately.
        for (UpgradeAiPowerAction* action : b->TryGetBuildingActions<UpgradeAiPowerAction>())
            Watch(action);
    }
    Player::EvolutionGained.Add(this, &UIPlayerDisplay::UpdateDisplay);
    Player::SkinChanged.Add(this, &UIPlayerDisplay::UpdateDisplay);
    _subscribed = true;
    UpdateDisplay();
}

void UIPlayerDisplay::Watch(BuildingAction* action) {
    // A building can exist without the wanted action; it is then left out of the list.
    if (action == nullptr) return;
    _actions.emplace_back(action);
    action->StateChanged.Add(this, &UIPlayerDisplay::OnActionStateChanged);
}

void UIPlayerDisplay::Unsubscribe() {
    if (!_subscribed) return;
    Player::EvolutionGained.Remove(this, &UIPlayerDisplay::UpdateDisplay);
    Player::SkinChanged.Remove(this, &UIPlayerDisplay::UpdateDisplay);
    for (const auto& ref : _actions) {
        // An action that no longer exists leaves an empty reference, which is skipped here and in
        // the loops below.
        if (BuildingAction* action = ref.Get())
            action->StateChanged.Remove(this, &UIPlayerDisplay::OnActionStateChanged);
    }
    _subscribed = false;
}

void UIPlayerDisplay::OnDestroy() {
    Unsubscribe();
}

// Recomputes everything from the actions' current state, so it can be called at any time and in
// any order with the events. Claim and running are independent: with one finished action and two
// in progress, the claim mark, the ring and the count "2" are all on.
void UIPlayerDisplay::UpdateDisplay() {
    _portraitSprite = GetPortraitSprite();
    bool claim = false;
    _activeActions.clear();
    for (const auto& ref : _actions) {
        BuildingAction* action = ref.Get();
        if (action == nullptr) continue;
        if (HasFinished(*action)) claim = true;
        if (action->IsInProgress()) _activeActions.push_back(ref);
    }
    const bool running = !_activeActions.empty();
    if (engine::SceneObject* mark = _claimIcon.Get()) mark->SetActive(claim);
    if (engine::SceneObject* ring = _progress.Get()) ring->SetActive(running);
    if (engine::SceneObject* badge = _activeActionCount.Get()) badge->SetActive(running);
    if (engine::Text* count = _activeActionCountText.Get()) count->SetText(std::to_string(_activeActions.size()));
}

// A selected skin other than the default takes precedence. If the database or its entry is
// missing, the choice falls through to the evolution icon, and without resources or icons to an
// empty SpriteRef.
SpriteRef UIPlayerDisplay::GetPortraitSprite() const {
    const SkinSave* skins = Save::Instance().GetData<SkinSave>();
    GameResources* resources = The::TryResources();
    if (skins != nullptr && skins->SelectedSkin() != SkinType::Default && resources != nullptr) {
        const SkinsDatabase* database = resources->SkinsDatabase();
        if (const SkinData* skin = database != nullptr ? database->TryGetSkinByType(skins->SelectedSkin()) : nullptr)
            return skin->SkinIcon();
    }
    const PlayerStatsIconDatabase* icons = resources != nullptr ? resources->PlayerStatsIcons() : nullptr;
    return icons != nullptr ? icons->GetEvolutionIcon(Player::Evolution()) : SpriteRef();
}

// Only references that still resolve enter the sum and the divisor, so a vanished action doesn't
// pull the mean down. Progress 0.2 and 0.6 gives 0.4.
float UIPlayerDisplay::GetProgress() const {
    float sum = 0.0f;
    int count = 0;
    for (const auto& ref : _activeActions) {
        if (const BuildingAction* action = ref.Get()) {
            sum += action->GetProgress();
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

int UIPlayerDisplay::Evo() const {
    return Player::Evolution();
}

void UIPlayerDisplay::Update() {
    // The list is the one left by the last UpdateDisplay, so an idle display costs only this test.
    if (_activeActions.empty()) return;
    if (engine::RectTransform* spinner = _progressAnimationIcon.Get()) {
        const float degrees = engine::Time::deltaTime() * _animationSpeed;
        // The axis is negative z, so a positive speed turns the icon clockwise. angleAxis takes
        // radians, hence the conversion from degrees.
        spinner->SetLocalRotation(spinner->localRotation() *
                                  glm::angleAxis(glm::radians(degrees), engine::Vector3(0.0f, 0.0f, -1.0f)));
    }
    if (engine::Image* fill = _progressIcon.Get())
        fill->SetFillAmount(Extensions::Map(GetProgress(), 0.0f, 1.0f, kMinRingFill, 1.0f));
    // Timers pass between state changes: the count and the claim mark follow them here.
    UpdateDisplay();
}

bool UIPlayerDisplay::claimShown() const {
    const engine::SceneObject* mark = _claimIcon.Get();
    return mark != nullptr && mark->activeSelf();
}

bool UIPlayerDisplay::progressShown() const {
    const engine::SceneObject* ring = _progress.Get();
    return ring != nullptr && ring->activeSelf();
}

float UIPlayerDisplay::ringFill() const {
    const engine::Image* fill = _progressIcon.Get();
    return fill != nullptr ? fill->fillAmount() : 0.0f;
}

std::string UIPlayerDisplay::countText() const {
    const engine::Text* count = _activeActionCountText.Get();
    return count != nullptr ? count->text() : std::string();
}

void UIPlayerDisplay::Reflect(engine::TypeBuilder<UIPlayerDisplay>& t) {
    t.Field("_portrait", &UIPlayerDisplay::_portrait)
        .Field("_progress", &UIPlayerDisplay::_progress)
        .Field("_progressIcon", &UIPlayerDisplay::_progressIcon)
        .Field("_progressAnimationIcon", &UIPlayerDisplay::_progressAnimationIcon)
        .Field("_animationSpeed", &UIPlayerDisplay::_animationSpeed)
        .Field("_claimIcon", &UIPlayerDisplay::_claimIcon)
        .Field("_activeActionCount", &UIPlayerDisplay::_activeActionCount)
        .Field("_activeActionCountText", &UIPlayerDisplay::_activeActionCountText);
}

namespace {
const engine::TypeRegistrar<UIPlayerDisplay> registrar("UIPlayerDisplay");
}

}  // namespace vexa
