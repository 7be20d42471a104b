/*
 * Follows one breakable, found by id in the registry, and maps its destroyed state to a progress
 * of 1 or 0. The constructor looks it up, subscribes to its break event and takes the first
 * reading; the handler takes the later ones. Lookups go through GetObject, which keeps what it
 * found, while GetTarget and Dispose use only the kept reference.
 */
#include "game/progression/quests/processors/DestroyBreakableQuestProcessor.h"

#include "engine/core/Transform.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/core/config/BlinkSettingsDatabase.h"
#include "game/core/config/GameResources.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

DestroyBreakableQuestProcessor::DestroyBreakableQuestProcessor(const DestroyBreakableQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save), _quest(quest) {
    BreakableObject* breakable = GetObject();
    if (breakable == nullptr) {
        CompleteAtOnce();
        return;
    }
    breakable->Broke.Add(this, &DestroyBreakableQuestProcessor::OnObjectDestroyed);
    // Covers a breakable that was already destroyed when the quest began.
    SetProgress(IsObjectDestroyed() ? 1 : 0, false);
}

BreakableObject* DestroyBreakableQuestProcessor::GetObject() {
    if (BreakableObject* kept = _targetObj.Get()) return kept;
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    BreakableObject* found = registry != nullptr ? registry->GetBreakableWithId(_quest.QuestObjectId()) : nullptr;
    // A failed lookup is stored as none too, so the next call searches the registry again.
    _targetObj = found;
    return found;
}

bool DestroyBreakableQuestProcessor::IsObjectDestroyed() {
    const BreakableObject* breakable = GetObject();
    return breakable != nullptr && breakable->IsDestroyed();
}

void DestroyBreakableQuestProcessor::OnObjectDestroyed(BreakableObject&) {
    SetProgress(IsObjectDestroyed() ? 1 : 0, true);
}

engine::Transform* DestroyBreakableQuestProcessor::GetTarget() const {
    // GetObject may replace the kept reference, which a const method cannot do, so a breakable
    // that is gone gives no target here.
    BreakableObject* breakable = _targetObj.Get();
    return breakable != nullptr ? &breakable->transform() : nullptr;
}

void DestroyBreakableQuestProcessor::OnQuestSelection() {
    BreakableObject* breakable = GetObject();
    if (breakable == nullptr) return;
    const BlinkType blink = _quest.LoopBreakableBlink() ? BlinkType::Loop : BlinkType::Default;
    // The callback runs after this method has returned, so it captures the blink type by value and
    // the breakable by a reference that is checked again.
    CallbackPan(&breakable->transform(),
                [target = engine::Ref<BreakableObject>(breakable), blink] {
                    BreakableObject* shown = target.Get();
                    if (shown == nullptr) return;
                    GameResources* resources = The::TryResources();
                    // With no resources or no blink database the blink is still tried, with null
                    // settings.
                    const BlinkSettingsDatabase* blinks = resources != nullptr ? resources->BlinkSettings() : nullptr;
                    GameUtils::TryToBlink(&shown->transform(),
                                          blinks != nullptr ? blinks->GetBlinkSettings(blink) : nullptr);
                },
                {});
}

void DestroyBreakableQuestProcessor::Dispose() {
    // No new lookup here: it could return a breakable this processor never subscribed to.
    if (BreakableObject* breakable = _targetObj.Get())
        breakable->Broke.Remove(this, &DestroyBreakableQuestProcessor::OnObjectDestroyed);
}

}  // namespace vexa
