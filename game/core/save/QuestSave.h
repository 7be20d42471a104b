// `QuestSave` (key "QUEST_SAVE"): the claimed quest ids in claim order and the counter of the
// quest in progress (none while no quest is in progress). A new record is written as {"_claimed":[]}.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/save/QuestProgress.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class QuestSave {
public:
    const std::vector<std::string>& ClaimedQuests() const { return _claimed; }
    // The counter of the quest in progress, or null.
    vexa::QuestProgress* QuestProgress() { return _questProgress ? &*_questProgress : nullptr; }
    const vexa::QuestProgress* QuestProgress() const { return _questProgress ? &*_questProgress : nullptr; }

    // Ordinal text equality.
    bool IsQuestClaimed(const std::string& id) const;
    // Appends the id unless it is listed already (a record stored with a duplicate keeps it).
    void ClaimQuest(const std::string& id);
    // Keeps the counter when it belongs to exactly this id; otherwise replaces it by a new one at 0.
    vexa::QuestProgress& GetOrCreateQuestProgressSave(const std::string& id);
    // No quest in progress.
    void ResetQuestProgress() { _questProgress.reset(); }
    // Removes the first occurrence of the id when present.
    void ForceRemoveQuestFromClaimed(const std::string& id);
    // A counter exists and belongs to this id.
    bool CheckQuestProgressExists(const std::string& id) const;

    bool operator==(const QuestSave&) const = default;
    static void Reflect(engine::TypeBuilder<QuestSave>& t);

private:
    std::vector<std::string> _claimed;
    std::optional<vexa::QuestProgress> _questProgress;
};

}  // namespace vexa
