/*
 * Finds quests by id through a map and by position through the owning list. The map holds plain
 * pointers into that list, so lookups by id find nothing until OnLoaded has run.
 */
#include "game/core/config/QuestsDatabase.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

const Quest* QuestsDatabase::GetQuest(const std::string& id) const {
    auto it = _mappedQuests.find(id);
    return it != _mappedQuests.end() ? it->second : nullptr;
}

const Quest* QuestsDatabase::GetQuest(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _quests.size()) return nullptr;
    // Null also comes back for an empty slot inside the list.
    return _quests[static_cast<size_t>(index)].get();
}

int QuestsDatabase::GetQuestIndexById(const std::string& id) const {
    for (size_t i = 0; i < _quests.size(); ++i) {
        if (_quests[i] != nullptr && _quests[i]->Id() == id) return static_cast<int>(i);
    }
    return -1;
}

void QuestsDatabase::OnLoaded() {
    // Cleared first, because pointers from an earlier load may refer to quests that no longer
    // exist.
    _mappedQuests.clear();
    for (const std::unique_ptr<Quest>& quest : _quests) {
        if (quest == nullptr) continue;
        // emplace leaves an existing key alone: for ids a, b, a the map keeps the quest at
        // position 0.
        if (!_mappedQuests.emplace(quest->Id(), quest.get()).second) {
            engine::Log::Error("QuestsDatabase " + path() + ": two quests have the id \"" + quest->Id() +
                               "\"; the later one cannot be found by id. Give it an id of its own.");
        }
    }
}

void QuestsDatabase::Reflect(engine::TypeBuilder<QuestsDatabase>& t) {
    t.Field("_quests", &QuestsDatabase::_quests);
}

namespace {
const engine::TypeRegistrar<QuestsDatabase> registrar("QuestsDatabase");
}

}  // namespace vexa
