/*
 * Spawns a prop from the pool for each configured body part and tracks it in two maps with the
 * same keys: the prop itself, and the template it came from. The template is kept because the pool
 * needs its CarryItem to take a prop back. Death empties both maps and drops each prop, whose
 * return is then timed by a routine running on the prop and not on this component.
 */
#include "game/actors/bodies/RagdollAttachmentsComponent.h"

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/bodies/CarryItem.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {

CarryItem* TemplateItem(const engine::Template* itemTemplate) {
    engine::SceneObject* root = itemTemplate != nullptr ? itemTemplate->root() : nullptr;
    return root != nullptr ? root->GetComponent<CarryItem>() : nullptr;
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle by the time it resumes. The pool system is looked up after the wait, as
// it may be gone by then.
engine::Routine ReturnLater(engine::Ref<CarryItem> item, engine::Ref<engine::Template> itemTemplate, float delay) {
    co_await engine::WaitRealSeconds(delay);
    PoolSystem* pools = The::TryPoolSystem();
    if (pools != nullptr) pools->Return(TemplateItem(itemTemplate.Get()), item.Get());
}

}  // namespace

void RagdollAttachmentsComponent::Init(AIAgent& agent) {
    AgentComponent::Init(agent);
    for (const auto& [part, itemTemplate] : _attachments)
        AttachItem(part, itemTemplate.Get());
}

void RagdollAttachmentsComponent::AttachItem(BodyPart part, const engine::Template* itemTemplate) {
    if (itemTemplate == nullptr) return;
    PoolSystem* pools = The::TryPoolSystem();
    CarryItem* templateItem = TemplateItem(itemTemplate);
    // The new prop is spawned before the old one is given up, so a failed spawn leaves the part
    // with the prop it had.
    CarryItem* item = pools != nullptr ? pools->Spawn(templateItem, 1, 1) : nullptr;
    if (item == nullptr) {
        engine::Log::ErrorOnce("RagdollAttachments.NoItem." + sceneObject().name(),
                               "RagdollAttachmentsComponent on " + sceneObject().name() +
                                   ": a prop template without a CarryItem, or no pool system; the prop is left off.",
                               this);
        return;
    }
    // The old prop goes back under its own template, so this must run before the maps are
    // overwritten below.
    if (CarryItem* previous = ItemOn(part)) ReturnToPool(*previous, _templates[part].Get());
    _initializedItems[part] = engine::Ref<CarryItem>(item);
    _templates[part] = engine::Ref<engine::Template>(const_cast<engine::Template*>(itemTemplate));
    RagdollComponent* ragdoll = _ragdoll.Get();
    item->Attach(ragdoll != nullptr ? ragdoll->GetBodyPart(part) : nullptr);
}

void RagdollAttachmentsComponent::DetachAll() {
    // Cleared first: a second death (after a revival) must not drop the same props again.
    auto items = std::move(_initializedItems);
    auto templates = std::move(_templates);
    // A moved-from map is valid but its contents are unspecified, so both are emptied explicitly.
    _initializedItems.clear();
    _templates.clear();
    for (const auto& [part, ref] : items)
        if (CarryItem* item = ref.Get()) Detach(*item, templates[part].Get());
}

void RagdollAttachmentsComponent::Detach(CarryItem& item, const engine::Template* itemTemplate) {
    item.Detach();
    // Started on the prop so that the wait does not depend on the agent's body, which may be
    // deactivated or destroyed before the delay is over.
    const engine::RoutineHandle handle = item.StartRoutine(
        ReturnLater(item, engine::Ref<engine::Template>(const_cast<engine::Template*>(itemTemplate)), _disappearDelay));
    // An inactive prop cannot wait: it goes back now rather than never.
    if (!handle) ReturnToPool(item, itemTemplate);
}

// Also null when the part is still listed but its prop has been destroyed.
CarryItem* RagdollAttachmentsComponent::ItemOn(BodyPart part) const {
    auto it = _initializedItems.find(part);
    return it != _initializedItems.end() ? it->second.Get() : nullptr;
}

void RagdollAttachmentsComponent::OnAgentDied(Target&) {
    DetachAll();
}

void RagdollAttachmentsComponent::ReturnToPool(CarryItem& item, const engine::Template* itemTemplate) {
    if (PoolSystem* pools = The::TryPoolSystem()) pools->Return(TemplateItem(itemTemplate), &item);
}

void RagdollAttachmentsComponent::Reflect(engine::TypeBuilder<RagdollAttachmentsComponent>& t) {
    t.Base<AgentComponent>()
        .Field("_attachments", &RagdollAttachmentsComponent::_attachments)
        .Field("_disappearDelay", &RagdollAttachmentsComponent::_disappearDelay)
        .Field("_ragdoll", &RagdollAttachmentsComponent::_ragdoll);
}

namespace {
const engine::TypeRegistrar<RagdollAttachmentsComponent> registrar("RagdollAttachmentsComponent");
}

}  // namespace vexa
