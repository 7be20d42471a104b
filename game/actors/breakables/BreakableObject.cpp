/*
 * Combines requirements, health and saved state into the life of one smashable object. Init reads
 * the break power, registers the object and prepares the save before it runs the base Init; an
 * object found without health is then marked broken and unregistered, with no Broke event.
 * CanBeDamaged gates hits through FirstUnmetRequirement, and OnZeroDamage explains a refused hit
 * from the same query. Init and OnDeath share the _broken flag, which keeps Broke from being
 * raised twice.
 */
#include "game/actors/breakables/BreakableObject.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/CoreServices.h"
#include "framework/ui/UIManager.h"
#include "game/actors/breakables/IBreakableObjectSave.h"
#include "game/actors/loot/LootDropper.h"
#include "game/core/areas/Area.h"
#include "game/core/level/AchievementCounter.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingWorldTextsManager.h"
#include "game/core/ui/UICantBreakPopover.h"
#include "game/core/world/BreakPowerRequirement.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

BreakableObject::BreakableObject() = default;
BreakableObject::~BreakableObject() = default;

int BreakableObject::MaxHealth() const {
    // The remote lookup is one below the required power: a requirement of 3 asks for level 2, and
    // the default of 1 asks for level 0.
    return _overrideMaxHealth ? _maxHealth : Remote::GetBreakableHealthForLevel(_requiredBreakPower - 1);
}

IBreakableObjectSave* BreakableObject::ObjectSave() const {
    // The reference is held as a plain component, so the interface is reached by a cast on each
    // call. An empty reference gives null, which callers treat as an object without a save.
    return dynamic_cast<IBreakableObjectSave*>(_objectSave.Get());
}

void BreakableObject::AddRequirement(std::unique_ptr<BreakableObjectRequirement> requirement) {
    _attackRequirements.push_back(std::move(requirement));
}

void BreakableObject::CollectComponents() {
    DestructibleTarget::CollectComponents();
    // Cleared first, so that collecting again cannot keep a save component that is no longer
    // there. The first match in component order wins.
    _objectSave.Reset();
    for (auto& component : sceneObject().components()) {
        if (dynamic_cast<IBreakableObjectSave*>(component.get()) != nullptr) {
            _objectSave = engine::Ref<engine::Component>(component.get());
            break;
        }
    }
}

void BreakableObject::Init() {
    // Settled before the base Init because MaxHealth derives from it. Without a
    // BreakPowerRequirement in the list it stays 1; with several, the first one counts.
    _requiredBreakPower = 1;
    for (const auto& requirement : _attackRequirements) {
        if (const auto* power = dynamic_cast<const BreakPowerRequirement*>(requirement.get())) {
            _requiredBreakPower = power->requiredBreakPower;
            break;
        }
    }
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) {
        registry->Register<BreakableObject>(this);
        if (_questObjectId != UniqueWorldObjectId::None) registry->RegisterBreakableObjectWithId(_questObjectId, this);
    }
    IBreakableObjectSave* save = ObjectSave();
    // The save has to be set up before health is, since InitHealth reads the saved damage from it.
    if (save != nullptr) save->Init(*this);
    DestructibleTarget::Init();
    if (!IsAlive()) {
        // Saved damage that leaves no health (the health table was lowered since) is a destruction: quests and gates
        // waiting for it must see it, though nothing breaks now.
        if (save != nullptr && !save->IsDestroyed()) save->RecordDestroyed();
        // Set by hand because no hit killed the object: a later OnDeath then returns at once,
        // raising no Broke and counting no achievement.
        _broken = true;
        Unregister();
    }
}

void BreakableObject::InitHealth() {
    DestructibleTarget::InitHealth();
    // With a full health of 100 and a saved damage of 30, the object starts at 70. Without a save
    // it keeps full health.
    if (IBreakableObjectSave* save = ObjectSave()) ModifyHealth(-save->SavedDamage());
}

const BreakableObjectRequirement* BreakableObject::FirstUnmetRequirement() const {
    for (const auto& requirement : _attackRequirements) {
        if (requirement != nullptr && !requirement->IsRequirementMet()) return requirement.get();
    }
    return nullptr;
}

bool BreakableObject::CanBeDamaged() const {
    return FirstUnmetRequirement() == nullptr && DestructibleTarget::CanBeDamaged();
}

bool BreakableObject::IsDestroyed() const {
    if (const IBreakableObjectSave* save = ObjectSave()) return save->IsDestroyed();
    return !IsAlive();
}

void BreakableObject::OnZeroDamage() {
    const BreakableObjectRequirement* requirement = FirstUnmetRequirement();
    // A hit refused while all requirements are met has no text to show, so there is nothing to do
    // here.
    if (requirement == nullptr || !requirement->DisplayPopover()) return;
    UIManager* ui = CoreServices::TryUIManager();
    UICantBreakPopover* popover = ui != nullptr ? ui->GetPopover<UICantBreakPopover>() : nullptr;
    if (Remote::ShowCantBreakPopover() && popover != nullptr) {
        engine::Vector3 point = transform().position();
        if (const engine::Collider* collider = Collider()) {
            const engine::Bounds bounds = collider->bounds();
            // Anchors the popover one unit below the top of the collider: a centre height of 2
            // with a half height of 1.5 gives 2.5. Without a collider the object's own position
            // serves.
            point = engine::Vector3(bounds.center.x, bounds.center.y + bounds.extents.y - 1.0f, bounds.center.z);
        }
        popover->SetupAndShow(point, requirement);
    } else if (FloatingWorldTextsManager* texts = The::TryFloatingWorldText()) {
        texts->Spawn(requirement->GetFeedbackString(), engine::Color::White(),
                     transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f), 2.0f, 2.0f);
    }
    DestructibleTarget::OnZeroDamage();
}

void BreakableObject::OnDeath(const IAttackInfoProvider& attack) {
    if (_broken) return;
    // Set before Broke is raised, so a listener that causes another death of this object cannot
    // start a second round of events and achievements.
    _broken = true;
    Broke.Raise(*this);
    AchievementCounter::AddAchievement(AchievementType::BreakObjects, 1);
    DestructibleTarget::OnDeath(attack);
    Unregister();
}

bool BreakableObject::HasLoot(CurrencyType currency) const {
    LootDropper* dropper = sceneObject().GetComponent<LootDropper>();
    return dropper != nullptr && dropper->HasLoot(currency);
}

bool BreakableObject::IsInLockedArea() const {
    const Area* area = sceneObject().GetComponentInParent<Area>(true);
    return area == nullptr || area->Locked();
}

// Reached from a dead start, from OnDeath and again from OnDestroy, so one object can pass through
// here more than once. The registry may already be gone by then, hence the check.
void BreakableObject::Unregister() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Unregister<BreakableObject>(this);
}

void BreakableObject::OnDestroy() {
    Unregister();
    DestructibleTarget::OnDestroy();
}

// _requiredBreakPower and _broken are left out because Init and OnDeath work them out at run time.
void BreakableObject::Reflect(engine::TypeBuilder<BreakableObject>& t) {
    t.Base<DestructibleTarget>()
        .Field("_attackRequirements", &BreakableObject::_attackRequirements)
        .Field("_objectSave", &BreakableObject::_objectSave)
        .Field("_questObjectId", &BreakableObject::_questObjectId)
        .Field("_overrideMaxHealth", &BreakableObject::_overrideMaxHealth)
        .Field("_maxHealth", &BreakableObject::_maxHealth);
}

namespace {
const engine::TypeRegistrar<BreakableObject> registrar("BreakableObject");
}

}  // namespace vexa
