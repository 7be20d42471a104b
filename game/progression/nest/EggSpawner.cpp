/*
 * Takes an egg through call, planting and removal on one spot. StartSpawning starts a countdown
 * that Update runs down; at zero PlantCalledEgg plants through PlantNow and stores the planting,
 * while PlantNow alone plants without touching the record. The egg's own Died and Hatched events
 * then come back here, LetGo frees the spot and hands the object to the sinking list, and the
 * spawner raises Broken or Hatched. _egg and _isCalling together decide whether a new call may
 * start.
 */
#include "game/progression/nest/EggSpawner.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/bars/ProgressBar.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/UnitsDatabase.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"
#include "game/progression/nest/Egg.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<EggSpawner> registrar("EggSpawner");
}  // namespace

bool EggSpawner::CanSpawn() const {
    return _egg.Get() == nullptr && !_isCalling;
}

bool EggSpawner::StartSpawning(vexa::AgentType type) {
    if (!CanSpawn()) return false;
    _progress = Duration;
    _toSpawn = type;
    _isCalling = true;
    Started.Raise();
    return true;
}

Egg* EggSpawner::CurrentEgg() const {
    return _egg.Get();
}

// _progress holds the seconds left, so it is inverted: 3 gives 0, 1.5 gives 0.5 and 0 gives 1,
// which is also the value while idle.
float EggSpawner::GetProgress() const {
    return std::clamp(1.0f - _progress / Duration, 0.0f, 1.0f);
}

void EggSpawner::Awake() {
    if (ProgressBar* bar = _progressBar.Get()) bar->Init(this);
}

void EggSpawner::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // Spent eggs are moved before the early return, since they must go on sinking when no call
    // runs.
    SinkSpentEggs(deltaTime);
    if (_progress <= 0.0f) return;
    _progress -= deltaTime;
    Progress.Raise();
    if (_progress > 0.0f) return;
    _progress = 0.0f;
    // Cleared before Completed is raised, so listeners no longer see a call running.
    _isCalling = false;
    Completed.Raise();
    PlantCalledEgg();
}

void EggSpawner::PlantCalledEgg() {
    const int duration = Remote::MinionSpawnDuration();
    Egg* egg = PlantNow(_toSpawn, static_cast<float>(duration));
    // No egg means nothing is stored and Planted stays silent.
    if (egg == nullptr) return;
    // The planting is stored with its clock second, so that the time spent away from the game counts for it.
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    EggSave* record = progress != nullptr ? progress->GetBaseSave().FindEgg(_toSpawn) : nullptr;
    // An egg with no record still grows and is announced; only the stored planting is skipped.
    if (record != nullptr) {
        record->Plant(The::TryLocalTimestamp().value_or(0), duration);
        Save::Instance().SaveData<GameProgressSave>();
    }
    Planted.Raise(_toSpawn);
}

Egg* EggSpawner::PlantNow(vexa::AgentType type, float secondsLeft) {
    if (_egg.Get() != nullptr) return nullptr;
    GameResources* resources = The::TryResources();
    const UnitsDatabase* units = resources != nullptr ? resources->UnitsDatabase() : nullptr;
    const engine::Template* eggTemplate = units != nullptr ? units->GetEgg(type) : nullptr;
    if (eggTemplate == nullptr) {
        engine::Log::Error("EggSpawner: the units database holds no egg for type " +
                           std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    engine::SceneObject* spot = _eggSpawnTransform.Get();
    engine::Transform& parent = spot != nullptr ? spot->transform() : transform();
    engine::SceneObject* made = engine::Instantiate(*eggTemplate, &parent);
    Egg* egg = made != nullptr ? made->GetComponentInChildren<Egg>() : nullptr;
    if (egg == nullptr) {
        engine::Log::Error("EggSpawner: the egg template '" + eggTemplate->path() + "' carries no Egg");
        // The instance has already been made under the parent, so it has to be removed again on
        // this path.
        if (made != nullptr) engine::Object::Destroy(made);
        return nullptr;
    }
    made->transform().SetLocalPosition(engine::Vector3(0.0f));
    _toSpawn = type;
    _egg = egg;
    // _egg and the subscriptions are in place before Init, because Init raises EggCreated and its
    // listeners may ask for CurrentEgg.
    _eggSubscriptions.clear();
    _eggSubscriptions.push_back(egg->Died.Subscribe([this](Target& target) { OnEggDied(target); }));
    _eggSubscriptions.push_back(egg->Hatched.Subscribe([this](AIAgent* agent) { OnEggHatched(agent); }));
    egg->Init(type, secondsLeft);
    return egg;
}

void EggSpawner::OnEggDied(Target& target) {
    auto* egg = dynamic_cast<Egg*>(&target);
    if (egg == nullptr || egg != _egg.Get()) return;
    const vexa::AgentType type = egg->AgentType();
    // The broken egg was paid for: its type waits for a new egg instead of staying away until the next game. The
    // record is set back before anyone hears of the break, so the next call finds it waiting.
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    if (progress != nullptr && progress->GetBaseSave().FindEgg(type) != nullptr) {
        progress->GetBaseSave().RequeueEgg(type);
        Save::Instance().SaveData<GameProgressSave>();
    }
    // The spot is freed before Broken is raised, so a listener can start a new call at once.
    LetGo(*egg);
    Broken.Raise(type);
}

// The minion is not used, and no record is saved here: Egg::Hatch has already removed it.
void EggSpawner::OnEggHatched(AIAgent*) {
    Egg* egg = _egg.Get();
    if (egg == nullptr) return;
    const vexa::AgentType type = egg->AgentType();
    LetGo(*egg);
    Hatched.Raise(type);
}

void EggSpawner::LetGo(Egg& egg) {
    _eggSubscriptions.clear();
    _egg = nullptr;
    engine::Transform& root = egg.transform();
    // The start height is kept because the sinking is worked out from it each time, not added up
    // per frame.
    _spentEggs.push_back({engine::Ref<engine::SceneObject>(&egg.sceneObject()), 0.0f, root.localPosition().y});
}

void EggSpawner::SinkSpentEggs(float deltaTime) {
    for (SpentEgg& spent : _spentEggs) {
        engine::SceneObject* object = spent.object.Get();
        if (object == nullptr) continue;
        spent.age += deltaTime;
        // At age 1.5 the fraction is (1.5 - 1) / 1 = 0.5, so the egg stands 1 unit below its
        // start; at age 2 it is destroyed.
        const float sinking = std::clamp((spent.age - SinkDelay) / SinkDuration, 0.0f, 1.0f);
        engine::Vector3 position = object->transform().localPosition();
        position.y = spent.startHeight - SinkDepth * sinking;
        object->transform().SetLocalPosition(position);
        if (spent.age >= SinkDelay + SinkDuration) {
            engine::Object::Destroy(object);
            spent.object = nullptr;
        }
    }
    // Also drops entries whose object was destroyed elsewhere.
    std::erase_if(_spentEggs, [](const SpentEgg& spent) { return spent.object.Get() == nullptr; });
}

void EggSpawner::Reflect(engine::TypeBuilder<EggSpawner>& t) {
    t.Field("_eggSpawnTransform", &EggSpawner::_eggSpawnTransform).Field("_progressBar", &EggSpawner::_progressBar);
}

}  // namespace vexa
