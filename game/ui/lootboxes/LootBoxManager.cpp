/*
 * Turns locations into loot boxes. Enabling subscribes to the location and quest events, then
 * sweeps the locations already present; both routes end in the same spawn step, which does nothing
 * for a location whose box still exists. Boxes are held through refs that are tested on use, since
 * a box may be gone by then.
 */
#include "game/ui/lootboxes/LootBoxManager.h"

#include <cmath>
#include <optional>

#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/remote/Remote.h"
#include "game/ui/lootboxes/LootBox.h"
#include "game/ui/lootboxes/LootBoxLocation.h"

namespace vexa {

void LootBoxManager::OnEnable() {
    LootBoxLocation::LocationUnlocked.Add(this, &LootBoxManager::OnLocationUnlocked);
    QuestEvents::QuestClaimed.Add(this, &LootBoxManager::OnQuestClaimed);
    AdoptAwakeLocations();
}

void LootBoxManager::AdoptAwakeLocations() {
    if (!Remote::UseLootBoxes()) return;
    for (LootBoxLocation* location : engine::FindObjectsOfType<LootBoxLocation>())
        OnLocationUnlocked(location);
}

void LootBoxManager::OnDisable() {
    LootBoxLocation::LocationUnlocked.Remove(this, &LootBoxManager::OnLocationUnlocked);
    QuestEvents::QuestClaimed.Remove(this, &LootBoxManager::OnQuestClaimed);
}

void LootBoxManager::OnLocationUnlocked(LootBoxLocation* location) {
    if (location == nullptr) return;
    const int key = location->GetInstanceID();
    // An entry whose box is gone does not block: the next announcement builds a new box and
    // overwrites the entry.
    if (auto it = _boxByLocation.find(key); it != _boxByLocation.end() && it->second.Get() != nullptr) return;
    const std::optional<LootBoxConfig> config = Remote::GetLootBoxConfig(location->LocationID());
    if (!config) return;
    auto visual = _lootBoxVisuals.find(config->currencyType);
    const engine::Template* visualTemplate = visual != _lootBoxVisuals.end() ? visual->second.Get() : nullptr;
    // No entry is recorded on an early return, so a later announcement of this location tries
    // again.
    if (visualTemplate == nullptr) return;
    engine::SceneObject* object = engine::Instantiate(*visualTemplate);
    LootBox* box = object != nullptr ? object->GetComponent<LootBox>() : nullptr;
    if (box == nullptr) {
        // The copy already exists by now, so one without a LootBox has to be destroyed here.
        if (object != nullptr) engine::Object::Destroy(object);
        return;
    }
    // Upright: only the location's heading on the ground counts.
    const engine::Vector3 forward = location->transform().forward();
    // The angle is measured from +z towards +x: forward (0, 0, 1) gives 0 degrees and (1, 0, 0)
    // gives 90.
    const float yaw = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265358979f;
    object->transform().SetPositionAndRotation(location->transform().position(),
                                               engine::math::Euler(engine::Vector3(0.0f, yaw, 0.0f)));
    box->Init(*config);
    _activeLootBoxes.emplace_back(box);
    _boxByLocation[key] = engine::Ref<LootBox>(box);
}

void LootBoxManager::OnQuestClaimed(QuestProcessor*) {
    for (LootBox* box : ActiveLootBoxes())
        box->RefreshLootBoxState();
}

std::vector<LootBox*> LootBoxManager::ActiveLootBoxes() const {
    std::vector<LootBox*> out;
    for (const auto& ref : _activeLootBoxes)
        if (LootBox* box = ref.Get()) out.push_back(box);
    return out;
}

void LootBoxManager::Reflect(engine::TypeBuilder<LootBoxManager>& t) {
    t.Field("_lootBoxVisuals", &LootBoxManager::_lootBoxVisuals);
}

namespace {
const engine::TypeRegistrar<LootBoxManager> registrar("LootBoxManager");
}

}  // namespace vexa
