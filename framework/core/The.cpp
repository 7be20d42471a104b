/*
 * Holds the registered providers, the publisher and the server record in one process-wide state
 * and forwards service requests to the provider that offers them. Init fills the provider slots,
 * and each later request looks the provider up again and checks that it still exists. Requests
 * that go through Provider or GameProvider throw when there is none, so code that may run without
 * the game scene asks HasServiceProvider or HasGameServices first.
 */
#include "framework/core/The.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "framework/core/IPublisher.h"

namespace vexa {
namespace {

// A provider with the handle of the object behind it, so a destroyed provider reads as none.
template <class P>
struct Slot {
    P* provider = nullptr;
    engine::ObjectHandle handle;
    bool isObject = false;

    // The cast goes sideways from the interface to engine::Object. A provider that is not an
    // engine object has no handle to check and counts as live until it is replaced; null empties
    // the slot.
    void Set(P* p) {
        provider = p;
        auto* o = dynamic_cast<engine::Object*>(p);
        isObject = o != nullptr;
        handle = o != nullptr ? o->handle() : engine::ObjectHandle{};
    }
    P* Get() const {
        if (provider == nullptr) return nullptr;
        // The handle is resolved instead of touching the provider, whose pointer may already
        // dangle here.
        if (isObject && engine::Object::Resolve(handle) == nullptr) return nullptr;
        return provider;
    }
};

struct FacadeState {
    Slot<IVexaServicesProvider> vexaServicesProvider;
    Slot<IServiceProvider> serviceProvider;
    std::shared_ptr<IPublisher> publisher;
    engine::Ref<engine::DataAsset> serverRecord;
};

// Built on first use, so code that runs during static initialisation can reach it in any order.
FacadeState& State() {
    static FacadeState s;
    return s;
}

const engine::ProcessReset reset{[] { The::ResetForTests(); }};

}  // namespace

void The::Init(IServiceProvider* serviceProvider) {
    State().serviceProvider.Set(serviceProvider);
    Setup(serviceProvider);
}

void The::Setup(IServiceProvider* serviceProvider) {
    // Init with A, which offers both interfaces, then with B, which is a plain IServiceProvider,
    // leaves Provider() at B and GameProvider() at A for as long as A lives.
    if (auto* game = dynamic_cast<IVexaServicesProvider*>(serviceProvider)) State().vexaServicesProvider.Set(game);
}

IServiceProvider* The::Provider() {
    IServiceProvider* p = State().serviceProvider.Get();
    if (p == nullptr) throw NoServiceProviderError("The: no service provider is registered (or it was destroyed)");
    return p;
}

IVexaServicesProvider* The::GameProvider() {
    IVexaServicesProvider* p = State().vexaServicesProvider.Get();
    if (p == nullptr)
        throw NoServiceProviderError("The: no game services provider is registered (or it was destroyed)");
    return p;
}

vexa::UIManager* The::UIManager() {
    return Provider()->UIManager();
}
IGameSettings* The::GameSettings() {
    return Provider()->GameSettings();
}
vexa::CoreSceneManager* The::CoreSceneManager() {
    return Provider()->CoreSceneManager();
}
BaseCameraManager* The::InternalCameraManager() {
    return Provider()->BaseCameraManager();
}
std::int64_t The::LocalTimestamp() {
    return Provider()->LocalTimestamp();
}
std::int64_t The::ServerTimestamp() {
    return Provider()->ServerTimestamp();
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
    // Reads the slot directly, because GameProvider() would throw where this one answers null.
    IVexaServicesProvider* p = State().vexaServicesProvider.Get();
    return p != nullptr ? p->PointersManager() : nullptr;
}

bool The::HasServiceProvider() {
    return State().serviceProvider.Get() != nullptr;
}
bool The::HasGameServices() {
    return State().vexaServicesProvider.Get() != nullptr;
}

IPublisher* The::Publisher() {
    // The state keeps its share of ownership; the pointer handed out does not extend the
    // publisher's life past a later SetPublisher or reset.
    return State().publisher.get();
}
void The::SetPublisher(std::shared_ptr<IPublisher> publisher) {
    State().publisher = std::move(publisher);
}
engine::DataAsset* The::ServerRecord() {
    return State().serverRecord.Get();
}
void The::SetServerRecord(engine::DataAsset* record) {
    State().serverRecord = engine::Ref<engine::DataAsset>(record);
}

void The::ResetForTests() {
    State() = FacadeState{};
}

}  // namespace vexa
