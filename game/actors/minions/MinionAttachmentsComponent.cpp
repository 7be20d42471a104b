/*
 * Keeps an agent's visible gear in step with its level: Init applies the current level once, and
 * the LevelledUp event then brings each later one to the same update method.
 */
#include "game/actors/minions/MinionAttachmentsComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"

namespace vexa {

void MinionAttachmentsComponent::Init(AIAgent& agent) {
    // The base runs first, before this class uses the agent.
    AgentComponent::Init(agent);
    UpdateMinionAttachments(agent.Level());
}

void MinionAttachmentsComponent::UpdateMinionAttachments(int currentLevel) {
    MinionAttachment::UpdateMinionAttachments(_minionAttachments, currentLevel);
}

void MinionAttachmentsComponent::DisableAllAttachments() {
    MinionAttachment::DisableAllAttachments(_minionAttachments);
}

void MinionAttachmentsComponent::SubscribeListeners() {
    AgentComponent::SubscribeListeners();
    // The event's argument becomes currentLevel, so the handler need not ask the agent.
    if (AIAgent* a = agent()) a->LevelledUp.Add(this, &MinionAttachmentsComponent::UpdateMinionAttachments);
}

void MinionAttachmentsComponent::UnsubscribeListeners() {
    // Same object and method as in Add, to match that entry; removed before the base class undoes
    // its own listeners.
    if (AIAgent* a = agent()) a->LevelledUp.Remove(this, &MinionAttachmentsComponent::UpdateMinionAttachments);
    AgentComponent::UnsubscribeListeners();
}

void MinionAttachmentsComponent::Reflect(engine::TypeBuilder<MinionAttachmentsComponent>& t) {
    t.Base<AgentComponent>().Field("_minionAttachments", &MinionAttachmentsComponent::_minionAttachments);
}

namespace {
const engine::TypeRegistrar<MinionAttachmentsComponent> registrar("MinionAttachmentsComponent");
}

}  // namespace vexa
