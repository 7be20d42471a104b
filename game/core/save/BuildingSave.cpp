/*
 * Hands out action states by uid, creating each on first request from the building's own timer and
 * paid fields.
 */
#include "game/core/save/BuildingSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

ActionSave& BuildingSave::GetActionSave(const std::string& uid) {
    auto it = _actionSaves.find(uid);
    if (it == _actionSaves.end()) {
        // The legacy fields are copied, not cleared, so every uid requested for the first time
        // starts from the same values. Map nodes do not move, so references handed out earlier
        // stay valid.
        it = _actionSaves.emplace(uid, ConvertToActionSave()).first;
        GameProgressMark::Set();
    }
    return it->second;
}

ActionSave BuildingSave::ConvertToActionSave() const {
    return ActionSave(_timestamp, _timeBoost, _resourcesPaid);
}

void BuildingSave::Reflect(engine::TypeBuilder<BuildingSave>& t) {
    t.Field("_level", &BuildingSave::_level).Field("_timestamp", &BuildingSave::_timestamp);
    t.Field("_timeBoost", &BuildingSave::_timeBoost).Field("_resourcesPaid", &BuildingSave::_resourcesPaid);
    t.Field("_actionSaves", &BuildingSave::_actionSaves);
}

namespace {
const engine::TypeRegistrar<BuildingSave> registrar("BuildingSave");
}

}  // namespace vexa
