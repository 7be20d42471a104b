/*
 * Keeps one process-wide record of the service provider, the publisher and the server record, and
 * forwards service calls to the provider. Init must have registered a provider before the plain
 * getters work, since they go through a lookup that throws; the Try getters read the same slot and
 * test it themselves. Whatever the provider answers is passed on unchecked, so a null manager
 * comes back as null from both kinds.
 */
#include "framework/core/CoreServices.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "framework/core/IPublisher.h"

namespace vexa {
namespace {

// Only the publisher is owned here: its shared_ptr keeps it alive until it is replaced or the
// state is reset. The provider is held by a Ref, which reads as null once the object is destroyed.
struct FacadeState {
    engine::Ref<IServiceProvider> serviceProvider;
    std::shared_ptr<IPublisher> publisher;
    engine::Ref<engine::DataAsset> serverRecord;
};

FacadeState& State() {
    // Built on first use, so static initialisers in other files can call in here whatever order
    // they run in.
    static FacadeState s;
    return s;
}

const engine::ProcessReset reset{[] { CoreServices::ResetForTests(); }};

}  // namespace

// Null is accepted and clears the registration, because the check below rejects only a non-null
// pointer whose Ref came out null. A rejected provider leaves the earlier one in place.
void CoreServices::Init(IServiceProvider* serviceProvider) {
    engine::Ref<IServiceProvider> provider(serviceProvider);
    // Only an object's destruction can be seen: anything else would be handed out after its end.
    if (serviceProvider != nullptr && provider.IsNull()) {
        engine::Log::Error(
            "CoreServices: a service provider must be a live engine object (a component, as the game manager is); "
            "it was not registered");
        return;
    }
    State().serviceProvider = provider;
}

IServiceProvider* CoreServices::Provider() {
    // Looked up afresh on each call, so a destroyed provider is noticed at the next read.
    IServiceProvider* p = State().serviceProvider.Get();
    if (p == nullptr) throw NoServiceProviderError("The: no service provider is registered (or it was destroyed)");
    return p;
}

vexa::UIManager* CoreServices::UIManager() {
    return Provider()->UIManager();
}
IGameSettings* CoreServices::GameSettings() {
    return Provider()->GameSettings();
}
vexa::CoreSceneManager* CoreServices::CoreSceneManager() {
    return Provider()->CoreSceneManager();
}
BaseCameraManager* CoreServices::InternalCameraManager() {
    return Provider()->BaseCameraManager();
}
std::int64_t CoreServices::LocalTimestamp() {
    return Provider()->LocalTimestamp();
}
std::int64_t CoreServices::ServerTimestamp() {
    return Provider()->ServerTimestamp();
}

vexa::UIManager* CoreServices::TryUIManager() {
    IServiceProvider* p = State().serviceProvider.Get();
    return p != nullptr ? p->UIManager() : nullptr;
}
IGameSettings* CoreServices::TryGameSettings() {
    IServiceProvider* p = State().serviceProvider.Get();
    return p != nullptr ? p->GameSettings() : nullptr;
}
vexa::CoreSceneManager* CoreServices::TryCoreSceneManager() {
    IServiceProvider* p = State().serviceProvider.Get();
    return p != nullptr ? p->CoreSceneManager() : nullptr;
}
BaseCameraManager* CoreServices::TryInternalCameraManager() {
    IServiceProvider* p = State().serviceProvider.Get();
    return p != nullptr ? p->BaseCameraManager() : nullptr;
}
// An empty optional keeps "no provider" apart from a real timestamp, which a reserved number such
// as 0 could not do.
std::optional<std::int64_t> CoreServices::TryLocalTimestamp() {
    IServiceProvider* p = State().serviceProvider.Get();
    return p != nullptr ? std::optional(p->LocalTimestamp()) : std::nullopt;
}
std::optional<std::int64_t> CoreServices::TryServerTimestamp() {
    IServiceProvider* p = State().serviceProvider.Get();
    return p != nullptr ? std::optional(p->ServerTimestamp()) : std::nullopt;
}

bool CoreServices::HasServiceProvider() {
    return State().serviceProvider.Get() != nullptr;
}

// The pointer is borrowed: replacing the publisher or resetting the state may destroy the object,
// so callers should fetch it again and not store it.
IPublisher* CoreServices::Publisher() {
    return State().publisher.get();
}
void CoreServices::SetPublisher(std::shared_ptr<IPublisher> publisher) {
    State().publisher = std::move(publisher);
}
engine::DataAsset* CoreServices::ServerRecord() {
    return State().serverRecord.Get();
}
void CoreServices::SetServerRecord(engine::DataAsset* record) {
    State().serverRecord = engine::Ref<engine::DataAsset>(record);
}

void CoreServices::ResetForTests() {
    // Assigning a fresh state drops the provider, publisher and record together, and also covers a
    // field added to the struct later.
    State() = FacadeState{};
}

}  // namespace vexa
