/*
 * Flies an amount of currency across the interface as icons and calls back once they have landed.
 * The shorter overload finds the currency's display on the currency bar and forwards to the longer
 * one. That one either runs the callback at once or starts a reserved batch, plays the spawn sound
 * and leaves the callback with the batch's tracker.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioResources.h"
#include "audio/Modules/Core/Sounds.h"
#include "audio/Scriptables/SoundEffect.h"
#include "framework/ui/ICurrenciesHandler.h"
#include "framework/ui/UIManager.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/services/The.h"
#include "game/core/ui/FlyingCurrencyObject.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

namespace {

constexpr const char* kFlySettings = "default_ui";

// Stays silent when any step from the audio instance to the sound table gives null.
void PlaySpawnSound(bool noMuffle) {
    Audio* audio = Audio::Instance();
    IAudioResources* resources = audio != nullptr ? audio->Resources() : nullptr;
    const Sounds* sounds = resources != nullptr ? resources->Sounds() : nullptr;
    if (sounds != nullptr) SoundEffect::Play2D((noMuffle ? sounds->ResourceSpawnShop : sounds->ResourceSpawn).Get());
}

}  // namespace

void GameUtils::SpawnUICurrency(CurrencyType type, const engine::Vector3& fromUiPosition, IResourceTarget<int>* target,
                                int amount, std::function<void()> onArrived, bool noMuffle) {
    UIManager* ui = The::TryUIManager();
    ICurrenciesHandler* bar = ui != nullptr ? ui->CurrenciesHandler() : nullptr;
    // Nowhere to fly or nothing to fly: the amount is spendable now.
    if (target == nullptr || amount <= 0) {
        if (onArrived) onArrived();
        return;
    }
    // Capping the icon count at the amount gives every icon at least 1 to carry: 3 units never fly
    // as more than 3 icons. The bar only supplies the parent here, so a batch can fly without one.
    std::shared_ptr<FlyingUIObject::FlyTracker> tracker = FlyingCurrencyObject::Create(
        type, kFlySettings, fromUiPosition, *target, amount, std::min(amount, MaxFlyingCurrencyIcons), true, true,
        bar != nullptr ? bar->Transform() : nullptr);
    if (tracker->FlyObjectCount() > 0) PlaySpawnSound(noMuffle);
    // A batch of which no icon could be made (no template, no pool) has landed already: this runs at once.
    if (onArrived) tracker->OnArriveAll([call = std::move(onArrived)](FlyingUIObject*) { call(); });
}

void GameUtils::SpawnUICurrency(CurrencyType type, const engine::Vector3& fromUiPosition, int amount,
                                std::function<void()> onArrived, bool noMuffle) {
    UIManager* ui = The::TryUIManager();
    ICurrenciesHandler* bar = ui != nullptr ? ui->CurrenciesHandler() : nullptr;
    // Without a bar the target is null, and the forwarded call runs the callback at once with
    // nothing flown.
    IResourceTarget<int>* target = bar != nullptr ? bar->GetCurrencyDisplay<int>(type) : nullptr;
    SpawnUICurrency(type, fromUiPosition, target, amount, std::move(onArrived), noMuffle);
}

}  // namespace vexa
