/*
 * Keeps claimed ids in a list that is searched from the front, and at most one quest counter in an
 * optional. The two are independent: claiming a quest leaves its counter in place.
 */
#include "game/core/save/QuestSave.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace vexa {

bool QuestSave::IsQuestClaimed(const std::string& id) const {
    return std::find(_claimed.begin(), _claimed.end(), id) != _claimed.end();
}

void QuestSave::ClaimQuest(const std::string& id) {
    // The claimed count is the game's progress index: a claim that runs again must not count twice.
    if (!IsQuestClaimed(id)) _claimed.push_back(id);
}

vexa::QuestProgress& QuestSave::GetOrCreateQuestProgressSave(const std::string& id) {
    // Replacing the counter drops the old progress: with "a" at 5, asking for "b" returns "b" at
    // 0, and "a" later starts at 0 again.
    if (!CheckQuestProgressExists(id)) _questProgress.emplace(id);
    return *_questProgress;
}

void QuestSave::ForceRemoveQuestFromClaimed(const std::string& id) {
    auto it = std::find(_claimed.begin(), _claimed.end(), id);
    // If the list holds the id twice, the second copy remains and the quest still counts as
    // claimed.
    if (it != _claimed.end()) _claimed.erase(it);
}

bool QuestSave::CheckQuestProgressExists(const std::string& id) const {
    return _questProgress.has_value() && _questProgress->Id() == id;
}

void QuestSave::Reflect(engine::TypeBuilder<QuestSave>& t) {
    t.Field("_claimed", &QuestSave::_claimed).Field("_questProgress", &QuestSave::_questProgress);
}

namespace {
const engine::TypeRegistrar<QuestSave> registrar("QuestSave");
}

}  // namespace vexa
