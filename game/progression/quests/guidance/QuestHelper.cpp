/*
 * Places pooled markers on the current targets of a quest and gives them back on Stop. Show adds
 * to helperObjects without clearing it, so Stop has to come between two quests or the earlier
 * markers stay.
 */
#include "game/progression/quests/guidance/QuestHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

// The template's root identifies the pool: Spawn and ReturnObjectToPool must be given the same
// one.
engine::Transform* QuestHelper::TemplateRoot() const {
    const engine::Template* original = helperObjectTemplate.Get();
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    return root != nullptr ? &root->transform() : nullptr;
}

void QuestHelper::Show(QuestProcessor& processor) {
    if (processor.IsCompleted()) return;
    PoolSystem* markers = pool.Get();
    engine::Transform* original = TemplateRoot();
    if (markers == nullptr || original == nullptr) return;
    for (engine::Transform* target : processor.GetTargets()) {
        if (target == nullptr) continue;
        engine::Transform* marker = markers->Spawn(original, 1, 1);
        // Markers placed so far are already in the list, so Stop still returns them.
        if (marker == nullptr) return;
        marker->SetPosition(target->position());
        // As a child of the target the marker moves along with it.
        marker->SetParent(target, true);
        helperObjects.emplace_back(marker);
        OnMarkerShown(*marker);
    }
}

void QuestHelper::Stop() {
    PoolSystem* markers = pool.Get();
    engine::Transform* original = TemplateRoot();
    std::vector<engine::Ref<engine::Transform>> shown;
    // The list is emptied before anything is returned, so a second Stop returns nothing twice.
    shown.swap(helperObjects);
    for (const auto& ref : shown) {
        engine::Transform* marker = ref.Get();
        // A marker destroyed in the meantime reads as null and is skipped.
        if (marker != nullptr && markers != nullptr) markers->ReturnObjectToPool(original, marker);
    }
}

std::vector<engine::Transform*> QuestHelper::HelperObjects() const {
    std::vector<engine::Transform*> out;
    ForEachMarker([&](engine::Transform& marker) { out.push_back(&marker); });
    return out;
}

}  // namespace vexa
