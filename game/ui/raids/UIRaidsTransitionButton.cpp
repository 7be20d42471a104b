/*
 * Shows the button that fits the player's location and carries out the trip when it is tapped.
 * While enabled it follows PlayerLocator's LocationChanged event through ApplyLocation. Both click
 * handlers end in GoTo, which first checks the player, then the running encounter, and only then
 * travels through RaidGate.
 */
#include "game/ui/raids/UIRaidsTransitionButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/device/HapticFeedback.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerLocator.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/IRaidEncounter.h"
#include "game/core/level/RaidScene.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/progression/raids/RaidGate.h"

namespace vexa {

namespace {
constexpr float kRefusalRise = 150.0f;
constexpr float kRefusalDuration = 1.0f;
}  // namespace

void UIRaidsTransitionButton::OnEnable() {
    PlayerLocator::LocationChanged.Add(this, &UIRaidsTransitionButton::ApplyLocation);
    // The event tells only of later changes, so the present location is applied by hand; a move
    // made while this was disabled would otherwise leave the wrong button showing.
    ApplyLocation(PlayerLocator::CurrentLocation());
}

void UIRaidsTransitionButton::OnDisable() {
    PlayerLocator::LocationChanged.Remove(this, &UIRaidsTransitionButton::ApplyLocation);
}

void UIRaidsTransitionButton::ApplyLocation(LocationType location) {
    // Each button is tested against its own location, so a location that is neither Base nor Raid
    // hides both.
    if (engine::SceneObject* raid = _raidsButton.Get()) raid->SetActive(location == LocationType::Base);
    if (engine::SceneObject* base = _baseButton.Get()) base->SetActive(location == LocationType::Raid);
}

void UIRaidsTransitionButton::OnClickRaid() {
    GoTo(LocationType::Raid);
}

void UIRaidsTransitionButton::OnClickBase() {
    GoTo(LocationType::Base);
}

void UIRaidsTransitionButton::GoTo(LocationType destination) {
    ILevelServices* level = The::TryLevelServices();
    const Player* player = level != nullptr ? level->Player() : nullptr;
    // A dead player cannot travel. A non-null player also implies a non-null level, which the
    // camera call further down relies on.
    if (player == nullptr || !player->IsAlive()) return;
    // Only an encounter that fails on the player's death holds the player back; during other
    // encounters the trip goes ahead.
    if (const IRaidEncounter* active = RaidScene::ActiveRaid(); active != nullptr && active->FailOnPlayerDeath()) {
        // Said where the to-raid button stands, whichever was tapped.
        const engine::SceneObject* at = _raidsButton.Get();
        if (FloatingUITextManager* texts = The::TryFloatingUIText())
            texts->Spawn(kFinishRaidText, at != nullptr ? at->transform().position() : transform().position(),
                         kRefusalRise, kRefusalDuration);
        // A refused tap ends here, with the floating text as its answer: no haptic, no cancelled
        // reveals, no travel.
        return;
    }
    HapticFeedback::Emit(0);
    // Done before the trip, so that a reveal begun on this side is not carried over to the other.
    if (CameraManager* cameras = level->CameraManager()) cameras->CancelReveals();
    RaidGate::Travel(destination);
}

void UIRaidsTransitionButton::Reflect(engine::TypeBuilder<UIRaidsTransitionButton>& t) {
    t.Field("_raidsButton", &UIRaidsTransitionButton::_raidsButton)
        .Field("_baseButton", &UIRaidsTransitionButton::_baseButton);
    t.Method("OnClickRaid", &UIRaidsTransitionButton::OnClickRaid);
    t.Method("OnClickBase", &UIRaidsTransitionButton::OnClickBase);
}

namespace {
const engine::TypeRegistrar<UIRaidsTransitionButton> registrar("UIRaidsTransitionButton");
}

}  // namespace vexa
