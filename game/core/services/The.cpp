#include "game/core/services/The.h"

#include "engine/core/ProcessState.h"
#include "framework/core/ProviderSlot.h"

namespace vexa {
namespace {

ProviderSlot<IVexaServicesProvider>& GameSlot() {
    static ProviderSlot<IVexaServicesProvider> slot;
    return slot;
}

const engine::ProcessReset reset{[] { GameSlot() = {}; }};

}  // namespace

void The::Init(IServiceProvider* serviceProvider) {
    CoreServices::Init(serviceProvider);
    Setup(serviceProvider);
}

void The::Setup(IServiceProvider* serviceProvider) {
    if (auto* game = dynamic_cast<IVexaServicesProvider*>(serviceProvider)) GameSlot().Set(game);
}

IVexaServicesProvider* The::GameProvider() {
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
    GameSlot() = {};
}

}  // namespace vexa
