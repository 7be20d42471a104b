#include "game/core/world/UniqueObjectsManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "framework/save/Save.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/UniqueObjectsSave.h"
#include "game/core/world/ISavable.h"

namespace vexa {

namespace {

std::unique_ptr<UniqueObjectsManager> instance;
const engine::ProcessReset reset{[] { UniqueObjectsManager::ResetForTests(); }};

const engine::Object* ContextOf(const ISavable& savable) {
    return dynamic_cast<const engine::Object*>(&savable);
}

}  // namespace

UniqueObjectsManager& UniqueObjectsManager::Instance() {
    if (instance == nullptr) instance = std::make_unique<UniqueObjectsManager>();
    return *instance;
}

void UniqueObjectsManager::ResetForTests() {
    instance.reset();
}

void UniqueObjectsManager::Init(GameProgressSave& progressSave) {
    _savableObjects.clear();
    _progressSave = progressSave;
}

UniqueObjectsSave* UniqueObjectsManager::RecordOf(ObjectOwner owner) const {
    GameProgressSave* progress = _progressSave.Get();
    if (progress == nullptr) return nullptr;
    // Looked up on every use: the scene records live in lists the record may grow.
    switch (owner) {
        case ObjectOwner::Base:
            return &progress->GetBaseSave().UniqueObjects();
        case ObjectOwner::Raid:
            return &progress->GetRaidSave().UniqueObjects();
        default:
            return nullptr;
    }
}

bool UniqueObjectsManager::Refuses(ISavable& savable) {
    const std::string uid = savable.Uid();
    if (uid.empty()) {
        // Every object without a uid would share one entry, and one smashed crate would hide them all next time.
        engine::Log::WarningOnce("UniqueObjectsManager.emptyUid",
                                 "A saving object has no uid (give it a SavableUniqueObject with a uid of its own); "
                                 "its state is not kept across game starts",
                                 ContextOf(savable));
        return true;
    }
    engine::Ref<ISavable> self(&savable);
    // Only scene components can be told apart by liveness; other objects share their uid's entry.
    if (self.IsNull()) return false;
    engine::Ref<ISavable>& holder = _savableObjects[{savable.ObjectOwner(), uid}];
    if (holder.IsNull()) holder = self;
    if (holder.Get() == &savable) return false;
    engine::Log::WarningOnce("UniqueObjectsManager.sharedUid." + uid,
                             "Two live saving objects of one scene carry the uid '" + uid +
                                 "' (give each its own); the later one's state is not kept across game starts",
                             ContextOf(savable));
    return true;
}

void UniqueObjectsManager::OnObjectAdded(ISavable& savable) {
    UniqueObjectsSave* record = RecordOf(savable.ObjectOwner());
    if (record == nullptr || Refuses(savable)) return;
    const std::string uid = savable.Uid();
    if (record->GetData(uid) == nullptr) record->Capture(uid, savable.SaveData());
    if (savable.DataRestored()) return;
    savable.RestoreData(record->GetData(uid));
    savable.SetDataRestored(true);
}

void UniqueObjectsManager::OnObjectModified(ISavable& savable) {
    UniqueObjectsSave* record = RecordOf(savable.ObjectOwner());
    if (record == nullptr || Refuses(savable)) return;
    const ISavable::Data* data = savable.SaveData();
    if (data == nullptr) return;
    // The capture marks the game-progress record, which the store then writes before any flush: only this object's
    // text is made again, not the whole record at every change.
    record->Capture(savable.Uid(), data);
}

}  // namespace vexa
