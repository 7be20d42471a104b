/*
 * Runs the flower as a cycle around a saved timestamp: a repeating check counts down to it, opens
 * the flower through the animator and stops itself, PopLoot later places the pickup, and
 * collecting that closes the flower, saves the next timestamp and restarts the check. _state and
 * _lootObject carry the cycle between these steps, while only the timestamp goes into the save. A
 * pointer object is refreshed along the way, shown while a pickup waits outside a hunt and the
 * remote setting allows it.
 */
#include "game/progression/mutagen/MutagenGenerator.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Saturating.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "framework/save/Save.h"
#include "framework/utils/Utils.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/level/HuntState.h"
#include "game/core/loot/LootObject.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GeneratorSave.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<MutagenGenerator> registrar("MutagenGenerator");
using engine::Saturating;
}  // namespace

// Hashed once, on the first call, and shared with MutagenFlowerOpening so that both use the same
// parameter.
int MutagenGenerator::StateKey() {
    static const int key = engine::Animator::StringToHash("state");
    return key;
}

std::int64_t MutagenGenerator::Now() {
    return The::TryLocalTimestamp().value_or(0);
}

// -1 stands for an absent save record.
std::int64_t MutagenGenerator::NextOpening() {
    const GeneratorSave* save = Save::Instance().GetData<GeneratorSave>();
    return save != nullptr ? save->NextMutagenTimestamp() : -1;
}

void MutagenGenerator::SetNextOpening(std::int64_t timestamp) {
    GeneratorSave* save = Save::Instance().GetData<GeneratorSave>();
    if (save == nullptr) return;
    save->SetMutagenFlowerTimestamp(timestamp);
    Save::MarkChanged<GeneratorSave>();
}

void MutagenGenerator::Awake() {
    RefreshPointer();
    // Zero or less counts as not set yet; a positive timestamp from an earlier game is kept.
    // Waking at 1000 stores 1010.
    if (NextOpening() <= 0) SetNextOpening(Saturating::Add(Now(), FirstOpeningDelaySeconds));
}

void MutagenGenerator::OnEnable() {
    StartChecks();
    _huntEntered = HuntState::HuntEntered.Subscribe([this] { RefreshPointer(); });
    _huntExited = HuntState::HuntExited.Subscribe([this] { RefreshPointer(); });
}

void MutagenGenerator::OnDisable() {
    CancelInvoke(&MutagenGenerator::Check);
    _huntEntered.Reset();
    _huntExited.Reset();
}

void MutagenGenerator::StartChecks() {
    // Cancelling first keeps a single repeating check, since both OnEnable and OnCollected come
    // through here.
    CancelInvoke(&MutagenGenerator::Check);
    InvokeRepeating(&MutagenGenerator::Check, FirstCheckDelay, CheckInterval);
}

void MutagenGenerator::Check() {
    // While a pickup waits the label stays empty, even if re-enabling has restarted the checks.
    if (_lootObject.Get() != nullptr) return;
    const std::int64_t now = Now();
    const std::int64_t next = NextOpening();
    // The comparison is strict: with next at 1010 the flower stays shut at 1010 and opens at 1011.
    // The state test keeps a flower already opening from being opened again when OnEnable restarts
    // the checks.
    if (sceneObject().activeInHierarchy() && next < now && _state != StateOpen) {
        OpenFlower();
        CancelInvoke(&MutagenGenerator::Check);
        return;
    }
    // An opening already due waits for the flower to show its pickup: no time is left, never less.
    const std::int64_t left = std::max<std::int64_t>(0, Saturating::Subtract(next, now));
    if (engine::WorldText* label = _timeLeft.Get())
        label->SetText(Utils::TimespanToString(std::chrono::seconds(left), true, 2, false));
    RefreshPointer();
}

void MutagenGenerator::OpenFlower() {
    _state = StateOpen;
    if (engine::Animator* animator = _animator.Get()) animator->SetInteger(StateKey(), _state);
}

void MutagenGenerator::PopLoot() {
    if (_lootObject.Get() != nullptr) return;  // one pickup at a time
    GameResources* resources = The::TryResources();
    const LootDatabase* database = resources != nullptr ? resources->LootDatabase() : nullptr;
    engine::SceneObject* root = database != nullptr ? database->GetLootTemplate(CurrencyType::Mutagen) : nullptr;
    LootObject* original = root != nullptr ? root->GetComponent<LootObject>() : nullptr;
    PoolSystem* pools = The::TryPoolSystem();
    LootObject* pickup = pools != nullptr && original != nullptr ? pools->Spawn(original, 1, 1) : nullptr;
    if (pickup == nullptr) return;
    _lootObject = pickup;
    const engine::SceneObject* spawnPoint = _spawnPoint.Get();
    pickup->transform().SetPosition(spawnPoint != nullptr ? spawnPoint->transform().position()
                                                          : transform().position());
    // The move is pushed to physics before Init, so physics already knows the pickup at its new
    // place.
    engine::Physics::SyncTransforms();
    pickup->Init(CurrencyType::Mutagen, 1, 1.0f, false, false, LootSource);
    _collected = pickup->Collected.Subscribe([this] { OnCollected(); });
    if (engine::WorldText* label = _timeLeft.Get()) label->SetText("");
    RefreshPointer();
}

void MutagenGenerator::OnCollected() {
    _collected.Reset();
    // Both resets must come before the calls below: RefreshPointer hides the pointer because no
    // pickup is left, and Check opens only from a state other than open.
    _lootObject = nullptr;
    _state = StateClosed;
    if (engine::Animator* animator = _animator.Get()) animator->SetInteger(StateKey(), _state);
    RefreshPointer();
    SetNextOpening(Saturating::Add(Now(), static_cast<std::int64_t>(Remote::MutagenGeneratorCooldown())));
    StartChecks();
}

void MutagenGenerator::RefreshPointer() {
    engine::SceneObject* pointer = _pointer.Get();
    if (pointer == nullptr) return;
    pointer->SetActive(_lootObject.Get() != nullptr && !HuntState::huntActive &&
                       Remote::ShowMutagenFlowerBubblePointer());
}

void MutagenGenerator::Reflect(engine::TypeBuilder<MutagenGenerator>& t) {
    t.Field("_timeLeft", &MutagenGenerator::_timeLeft)
        .Field("_spawnPoint", &MutagenGenerator::_spawnPoint)
        .Field("_animator", &MutagenGenerator::_animator)
        .Field("_pointer", &MutagenGenerator::_pointer)
        .Method("PopLoot", &MutagenGenerator::PopLoot);
}

}  // namespace vexa
