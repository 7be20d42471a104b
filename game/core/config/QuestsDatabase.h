// `QuestsDatabase`: one quest chain: the quests in chain order and a map by id, rebuilt after every load.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/core/config/Quest.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class QuestsDatabase : public engine::DataAsset {
public:
    const std::vector<std::unique_ptr<Quest>>& Quests() const { return _quests; }
    // Null when no quest has that id.
    const Quest* GetQuest(const std::string& id) const;
    // Null when the position is negative or not below the count.
    const Quest* GetQuest(int index) const;
    // The position in the chain, -1 when absent.
    int GetQuestIndexById(const std::string& id) const;

    // Rebuilds the id map. A repeated id keeps the first quest with it (the one GetQuestIndexById finds) and is
    // reported; the quests after it are still mapped.
    void OnLoaded() override;

    static void Reflect(engine::TypeBuilder<QuestsDatabase>& t);

private:
    std::vector<std::unique_ptr<Quest>> _quests;
    std::unordered_map<std::string, const Quest*> _mappedQuests;
};

}  // namespace vexa
