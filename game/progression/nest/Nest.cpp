#include "game/progression/nest/Nest.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "framework/utils/Utils.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/GlobalConfigs.h"
#include "game/core/config/NestUpgradesConfig.h"
#include "game/core/config/UnitsDatabase.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/level/NestEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"
#include "game/progression/nest/EggSpawner.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<Nest> registrar("Nest");
const engine::ProcessReset reset{[] { Nest::ResetForTests(); }};

const NestUpgradesConfig* Config() {
    GameResources* resources = The::TryResources();
    GlobalConfigs* configs = resources != nullptr ? resources->GlobalConfigs() : nullptr;
    return configs != nullptr ? configs->NestUpgradesConfig() : nullptr;
}

VexaBaseSave* BaseRecord() {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    return progress != nullptr ? &progress->GetBaseSave() : nullptr;
}

bool HasMinionOf(AgentType type) {
    for (const Minion* minion : engine::FindObjectsOfType<Minion>())
        if (minion->AgentType() == type) return true;
    return false;
}

bool HasEggTemplate(AgentType type) {
    GameResources* resources = The::TryResources();
    const UnitsDatabase* units = resources != nullptr ? resources->UnitsDatabase() : nullptr;
    return units != nullptr && units->GetEgg(type) != nullptr;
}
}  // namespace

engine::Event<AgentType> Nest::EggPlanted;
engine::Event<AgentType> Nest::EggHatched;
engine::Event<> Nest::EggCalled;

int Nest::Level() {
    return NestEvents::Level();
}

void Nest::LevelUp() {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    if (progress == nullptr) return;
    const int level = progress->GetBaseSave().NestLevel();
    // Levels past the configured ones grant nothing: handing out the last entry again would unlock its minions a
    // second time.
    const NestUpgradesConfig* config = Config();
    if (config != nullptr && level >= 0 && level < config->NestLevelCount()) {
        const NestUpgradesConfig::NestLevelInfo info = config->GetNestLevelInfo(level);
        for (const auto& upgrade : info.GetNestLevelUpgrades())
            if (upgrade != nullptr) upgrade->Claim();
    }
    progress->GetBaseSave().SetNestLevel(level + 1);
    // The claimed action, its rewards and the new level reach the disk together: a kill keeps all or none of them.
    Save::Instance().SaveData<GameProgressSave>();
    NestEvents::LevelledUp.Raise(level + 1);
    Player::UpdateSquadPower();
}

void Nest::Spawn(AgentType type, bool instant) {
    VexaBaseSave* base = BaseRecord();
    if (HasMinionOf(type)) {
        // No second minion of a type: an egg still waiting for it would only bring a duplicate.
        const EggSave* egg = base != nullptr ? base->FindEgg(type) : nullptr;
        if (egg != nullptr && !egg->IsPlanted() && base->RemoveEgg(type)) Save::Instance().SaveData<GameProgressSave>();
        return;
    }
    if (instant) {
        if (base != nullptr && base->FindEgg(type) != nullptr) return;
        PlaceAtNest(type);
        return;
    }
    if (base != nullptr && base->QueueEgg(type)) Save::Instance().SaveData<GameProgressSave>();
    TryQueue();
}

engine::Event<int>& Nest::VisualIndexChanged() {
    return NestEvents::LevelledUp;
}

void Nest::PlaceAtNest(AgentType type) {
    const engine::Vector3 at = transform().position() + Utils::RandomPointInAnnulusVector3(0.25f, 1.0f);
    AIAgent::Create(type, at, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void Nest::TryQueue() {
    EggSpawner* spawner = _spawner.Get();
    VexaBaseSave* base = BaseRecord();
    if (!_started || spawner == nullptr || base == nullptr) return;
    while (spawner->CanSpawn()) {
        const EggSave* next = nullptr;
        for (const EggSave& egg : base->Eggs())
            if (egg.IsPlanted()) {
                next = &egg;
                break;
            }
        if (next == nullptr) next = base->NextWaitingEgg();
        if (next == nullptr) return;
        const AgentType type = next->Type();
        if (HasMinionOf(type) || !HasEggTemplate(type)) {
            // A type already in the scene needs no egg; one without an egg in the units database is placed at the
            // nest at once rather than waiting for an egg that can never be planted.
            if (!HasMinionOf(type)) {
                engine::Log::Error("Nest: no egg for minion type " + std::to_string(static_cast<int>(type)) +
                                   "; the minion is placed at the nest");
                PlaceAtNest(type);
            }
            base->RemoveEgg(type);
            Save::Instance().SaveData<GameProgressSave>();
            continue;
        }
        if (next->IsPlanted()) {
            const int left = next->SecondsLeftAt(The::TryLocalTimestamp().value_or(0));
            if (spawner->PlantNow(type, static_cast<float>(left)) == nullptr) return;
            EggPlanted.Raise(type);
        } else if (!spawner->StartSpawning(type)) {
            return;
        }
    }
}

void Nest::OnHatched(AgentType type) {
    EggHatched.Raise(type);
    TryQueue();
}

void Nest::OnBroken(AgentType) {
    // The broken egg's type was queued again: the spawner calls the next egg now instead of at the next unlock.
    TryQueue();
}

void Nest::Start() {
    MinionEvents::MinionUnlocked.Remove(this, &Nest::OnMinionUnlocked);
    MinionEvents::MinionUnlocked.Add(this, &Nest::OnMinionUnlocked);
    _started = true;
    TryQueue();
}

void Nest::OnEnable() {
    NestEvents::LevelUpRequested.Remove(this, &Nest::OnLevelUpRequested);
    NestEvents::LevelUpRequested.Add(this, &Nest::OnLevelUpRequested);
    if (EggSpawner* spawner = _spawner.Get()) {
        spawner->Started.Add(this, &Nest::OnCalled);
        spawner->Planted.Add(this, &Nest::OnPlanted);
        spawner->Hatched.Add(this, &Nest::OnHatched);
        spawner->Broken.Add(this, &Nest::OnBroken);
    }
    // Back on after a pause: anything that came free meanwhile is picked up.
    TryQueue();
}

void Nest::OnDisable() {
    NestEvents::LevelUpRequested.Remove(this, &Nest::OnLevelUpRequested);
    if (EggSpawner* spawner = _spawner.Get()) {
        spawner->Started.Remove(this, &Nest::OnCalled);
        spawner->Planted.Remove(this, &Nest::OnPlanted);
        spawner->Hatched.Remove(this, &Nest::OnHatched);
        spawner->Broken.Remove(this, &Nest::OnBroken);
    }
}

void Nest::OnDestroy() {
    MinionEvents::MinionUnlocked.Remove(this, &Nest::OnMinionUnlocked);
}

void Nest::ResetForTests() {
    EggPlanted.Clear();
    EggHatched.Clear();
    EggCalled.Clear();
}

void Nest::Reflect(engine::TypeBuilder<Nest>& t) {
    t.Field("_spawner", &Nest::_spawner);
}

}  // namespace vexa
