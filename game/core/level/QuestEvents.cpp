/*
 * Holds the quest events and the resolver, which starts as null so that QuestOf answers none until
 * one is installed. The reset drops the subscribers but keeps the resolver.
 */
#include "game/core/level/QuestEvents.h"

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { QuestEvents::ResetForTests(); }};
}

engine::Event<QuestProcessor*> QuestEvents::QuestStarted;
engine::Event<QuestProcessor*> QuestEvents::QuestProgressed;
engine::Event<QuestProcessor*> QuestEvents::QuestClaimed;
QuestEvents::QuestResolver QuestEvents::_resolver = nullptr;

void QuestEvents::ResetForTests() {
    QuestStarted.Clear();
    QuestProgressed.Clear();
    QuestClaimed.Clear();
}

}  // namespace vexa
