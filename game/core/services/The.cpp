/*
 * Holds one reference to the game services provider and forwards the accessors to it. Init
 * registers the framework services first and then calls Setup, which fills the slot. The plain
 * accessors go through GameProvider, which throws when there is no live provider; the Try
 * accessors and PointersManager read the slot themselves and return null instead.
 */
#include "game/core/services/The.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"

namespace vexa {
namespace {

// A function-local static is built on first use, so code that runs during static initialisation
// can reach the slot whatever the order of the source files.
engine::Ref<IVexaServicesProvider>& GameSlot() {
    static engine::Ref<IVexaServicesProvider> slot;
    return slot;
}

const engine::ProcessReset reset{[] { GameSlot() = {}; }};

}  // namespace

void The::Init(IServiceProvider* serviceProvider) {
    CoreServices::Init(serviceProvider);
    Setup(serviceProvider);
}

void The::Setup(IServiceProvider* serviceProvider) {
    // One that is not a live object is refused, as CoreServices refuses it, and keeps the earlier one.
    engine::Ref<IVexaServicesProvider> game(dynamic_cast<IVexaServicesProvider*>(serviceProvider));
    if (!game.IsNull()) GameSlot() = game;
}

IVexaServicesProvider* The::GameProvider() {
    // Read again on every call, because the provider can be destroyed between two calls.
    IVexaServicesProvider* p = GameSlot().Get();
    if (p == nullptr)
        throw NoServiceProviderError("The: no game services provider is registered (or it was destroyed)");
    return p;
}

GameResources* The::Resources() {
    return GameProvider()->Resources();
}
ILevelServices* The::LevelServices() {
    return GameProvider()->Level();
}
vexa::PoolSystem* The::PoolSystem() {
    return GameProvider()->PoolSystem();
}
FloatingUITextManager* The::FloatingUIText() {
    return GameProvider()->FloatingUITextManager();
}
FloatingWorldTextsManager* The::FloatingWorldText() {
    return GameProvider()->FloatingWorldTextsManager();
}

UIOffscreenPointersManager* The::PointersManager() {
    IVexaServicesProvider* p = GameSlot().Get();
    return p != nullptr ? p->PointersManager() : nullptr;
}

// Null can also be the provider's own answer, so HasGameServices is the way to ask whether a
// provider is there.
GameResources* The::TryResources() {
    IVexaServicesProvider* p = GameSlot().Get();
    return p != nullptr ? p->Resources() : nullptr;
}
ILevelServices* The::TryLevelServices() {
    IVexaServicesProvider* p = GameSlot().Get();
    return p != nullptr ? p->Level() : nullptr;
}
vexa::PoolSystem* The::TryPoolSystem() {
    IVexaServicesProvider* p = GameSlot().Get();
    return p != nullptr ? p->PoolSystem() : nullptr;
}
FloatingUITextManager* The::TryFloatingUIText() {
    IVexaServicesProvider* p = GameSlot().Get();
    return p != nullptr ? p->FloatingUITextManager() : nullptr;
}
FloatingWorldTextsManager* The::TryFloatingWorldText() {
    IVexaServicesProvider* p = GameSlot().Get();
    return p != nullptr ? p->FloatingWorldTextsManager() : nullptr;
}

bool The::HasGameServices() {
    return GameSlot().Get() != nullptr;
}

void The::ResetForTests() {
    CoreServices::ResetForTests();
    // CoreServices clears only its own provider; the game's is held here and has to be emptied
    // separately.
    GameSlot() = {};
}

}  // namespace vexa
