// `BreakableObject`: a crate, fence, barrel or blocker the player smashes for resources. It takes damage only once
// its ordered requirements are met, gives feedback on a refused hit, raises `Broke` once on death and keeps its
// damage and destroyed flag across game starts through the save component beside it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/actors/loot/IBreakableObject.h"
#include "game/actors/targets/DestructibleTarget.h"
#include "game/core/types/UniqueWorldObjectId.h"
#include "game/core/world/BreakableObjectRequirement.h"

namespace vexa {

class IBreakableObjectSave;

class BreakableObject : public DestructibleTarget, public IBreakableObject {
public:
    // Raised once, when the object dies from a hit.
    engine::Event<BreakableObject&> Broke;

    BreakableObject();
    ~BreakableObject() override;

    // The authored health, or the remote health of the required break-power level.
    int MaxHealth() const override;
    int RequiredBreakPower() const { return _requiredBreakPower; }
    // Full health, less the saved damage.
    void InitHealth() override;
    void Init() override;
    // Every requirement met (checked in list order, never cached), and alive.
    bool CanBeDamaged() const override;
    // The feedback of the first unmet requirement that shows one, then the zero-damage notice.
    void OnZeroDamage() override;
    // The saved flag with a save component; not alive without one.
    bool IsDestroyed() const override;
    bool IsViableTarget() const override { return Target::IsViableTarget(); }
    bool HasLoot(CurrencyType currency) const override;
    // True outside any area, else whether its nearest area is locked.
    bool IsInLockedArea() const;
    // The first unmet requirement in list order; null when all are met.
    const BreakableObjectRequirement* FirstUnmetRequirement() const;
    IBreakableObjectSave* ObjectSave() const;
    UniqueWorldObjectId QuestObjectId() const { return _questObjectId; }

    void AddRequirement(std::unique_ptr<BreakableObjectRequirement> requirement);
    void CollectComponents() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<BreakableObject>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override;

private:
    void Unregister();

    std::vector<std::unique_ptr<BreakableObjectRequirement>> _attackRequirements;
    engine::Ref<engine::Component> _objectSave;
    UniqueWorldObjectId _questObjectId = UniqueWorldObjectId::None;
    bool _overrideMaxHealth = false;
    int _maxHealth = 0;
    int _requiredBreakPower = 1;
    bool _broken = false;
};

}  // namespace vexa
