/*
 * Answers whether the nest level is at least the authored one and, while callbacks are registered,
 * passes each level-up on to them.
 */
#include "game/progression/conditions/NestLevelCondition.h"

#include "engine/reflect/Reflect.h"
#include "game/core/level/NestEvents.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<NestLevelCondition> registrar("NestLevelCondition");
}

// _attached is left at false, because the copy has not been added to the event.
NestLevelCondition::NestLevelCondition(const NestLevelCondition& other)
    : SubscribableCondition(other), _level(other._level) {}

// Detaching has to happen here: once the base destructor runs, this override can no longer be
// reached.
NestLevelCondition::~NestLevelCondition() {
    UnsubscribeConditionMetListener();
}

bool NestLevelCondition::IsConditionMet() const {
    return NestEvents::Level() >= _level;
}

void NestLevelCondition::SubscribeConditionMetListener() {
    // The base attaches again when its only callback is given twice; removing first keeps a single
    // handler.
    NestEvents::LevelledUp.Remove(this, &NestLevelCondition::OnNestLevelledUp);
    NestEvents::LevelledUp.Add(this, &NestLevelCondition::OnNestLevelledUp);
    _attached = true;
}

void NestLevelCondition::UnsubscribeConditionMetListener() {
    // Only a rule that attached touches the event: a rule destroyed at exit may outlive it.
    if (!_attached) return;
    NestEvents::LevelledUp.Remove(this, &NestLevelCondition::OnNestLevelledUp);
    _attached = false;
}

void NestLevelCondition::Reflect(engine::TypeBuilder<NestLevelCondition>& t) {
    t.Base<SubscribableCondition>().Field("_level", &NestLevelCondition::_level);
}

}  // namespace vexa
