/*
 * Classifies a scene record once, by its address in the live progress, then resolves it on each
 * Get: stored records through the progress, others through the given pointer.
 */
#include "game/core/save/SceneSaveRef.h"

#include <vector>

#include "game/core/save/GameProgressSave.h"

namespace vexa {
namespace {

template <class R>
bool Holds(const std::vector<R>& records, const SceneSave& save) {
    for (const R& record : records) {
        // Compares addresses, not contents, so a copy with equal values is not mistaken for the
        // stored record.
        if (&record == &save) return true;
    }
    return false;
}

}  // namespace

SceneSaveRef::SceneSaveRef(SceneSave& save) {
    GameProgressSave* progress = Save::LiveData<GameProgressSave>();
    if (progress != nullptr && Holds(progress->Levels(), save)) {
        _kind = Kind::Base;
    } else if (progress != nullptr && Holds(progress->Raids(), save)) {
        _kind = Kind::Raid;
    } else {
        _kind = Kind::Own;
        _own = &save;
        return;
    }
    // Reached for Base and Raid only, where progress is known to be non-null.
    _progress = RecordRef<GameProgressSave>(progress);
}

SceneSave* SceneSaveRef::Get() const {
    if (_kind == Kind::Own) return _own;
    GameProgressSave* progress = _kind != Kind::None ? _progress.Get() : nullptr;
    if (progress == nullptr) return nullptr;
    if (_kind == Kind::Base) return &progress->GetBaseSave();
    return &progress->GetRaidSave();
}

}  // namespace vexa
