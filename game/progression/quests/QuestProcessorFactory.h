// Builds the processor of a quest by the quest's kind. The kinds of this folder are built in; kinds whose processors
// live elsewhere register a maker. A maker answers none when its quest cannot be set up now (its world object is
// missing); a quest of a kind without a maker gets none too.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace vexa {

class Player;
class Quest;
class QuestProcessor;
class QuestSave;

class QuestProcessorFactory {
public:
    using Maker = std::function<std::unique_ptr<QuestProcessor>(const Quest&, QuestSave&, Player*)>;

    // Replaces the maker of that exact quest class.
    template <class K>
    static void Register(Maker maker) {
        Makers()[typeid(K)] = std::move(maker);
    }
    static bool HasMaker(const Quest& quest);
    static std::unique_ptr<QuestProcessor> CreateQuestProcessor(const Quest& quest, QuestSave& save, Player* player);

    static void ResetForTests();

private:
    static std::unordered_map<std::type_index, Maker>& Makers();
};

}  // namespace vexa
