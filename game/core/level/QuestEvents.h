// The quest chain's three static events, declared below the actors so that the player and the other actors can
// follow them without reaching up to the quest manager, which raises them and names them as its own.
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class Quest;
class QuestProcessor;

class QuestEvents {
public:
    using QuestResolver = const Quest* (*)(const QuestProcessor*);

    // Called in the order they subscribed.
    static engine::Event<QuestProcessor*> QuestStarted;
    static engine::Event<QuestProcessor*> QuestProgressed;
    static engine::Event<QuestProcessor*> QuestClaimed;

    // The quest an event's processor runs (for example whether its claim heals the player), or none. Processors
    // live above this layer, so their folder installs the answer.
    static const Quest* QuestOf(const QuestProcessor* processor) {
        return processor != nullptr && _resolver != nullptr ? _resolver(processor) : nullptr;
    }
    static void SetQuestResolver(QuestResolver resolver) { _resolver = resolver; }

    static void ResetForTests();

private:
    static QuestResolver _resolver;
};

}  // namespace vexa
