/*
 * Turns lost health into loot. Init finds the source and the target, waits if the health is not
 * set yet, and CompleteInit then records the starting step and listens for damage. Each hit
 * recomputes the step from the current health and drops those between _droppedSteps and it.
 * _droppedSteps is the shared record of progress: HasLoot reads it to tell what is still to come.
 */
#include "game/actors/loot/LootDropper.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/loot/IBreakableObject.h"
#include "game/actors/loot/IDynamicLootConfigProvider.h"
#include "game/actors/loot/ILootConfigProvider.h"
#include "game/actors/targets/Target.h"
#include "game/actors/targets/Unit.h"
#include "game/core/loot/LootDrop.h"

namespace vexa {

namespace {

// Returns the first component that also implements I, and writes that component to the out
// parameter; with no match the out parameter is left untouched.
template <class I>
I* FindOn(engine::SceneObject& object, engine::Component** component) {
    for (auto& c : object.components()) {
        if (auto* found = dynamic_cast<I*>(c.get())) {
            *component = c.get();
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void LootDropper::Start() {
    if (!_initialized) Init();
}

void LootDropper::Init() {
    // Init may run again while it waits for health, as Start and HasLoot call it until
    // _initialized is set, so earlier subscriptions are dropped first.
    _lootChanged.Reset();
    _healthChanged.Reset();
    ILootConfigProvider* provider = sceneObject().GetComponent<ILootConfigProvider>();
    _lootConfigProvider = provider;
    if (auto* dynamic = dynamic_cast<IDynamicLootConfigProvider*>(provider)) {
        _lootChanged = dynamic->LootChanged.Subscribe([this] {
            // Only the steps are replaced; _droppedSteps stays and now counts into the new list.
            if (ILootConfigProvider* live = _lootConfigProvider.Get()) _lootConfig = live->GetLootConfig();
        });
    }
    _target = sceneObject().GetComponent<Target>();
    if (_target.Get() == nullptr || provider == nullptr) {
        engine::Object::Destroy(this);
        return;
    }
    _lootConfig = provider->GetLootConfig();

    Target& target = *_target.Get();
    // Zero health or maximum is taken as not set up yet. Computing a step now could count all loot
    // as already dropped, so the first HealthChanged finishes the work.
    if (target.MaxHealth() == 0 || target.CurrentHealth() == 0) {
        _healthChanged = target.HealthChanged.Subscribe([this](int) {
            _healthChanged.Reset();
            CompleteInit();
        });
        return;
    }
    CompleteInit();
}

void LootDropper::CompleteInit() {
    Target* target = _target.Get();
    if (target == nullptr) return;
    _damageReceived = target->DamageReceived.Subscribe([this](const IAttackInfoProvider&) { OnDamageReceived(); });
    _lootDropStep = ComputeDropStep();
    // Steps already behind the health the object starts with never drop.
    _droppedSteps = _lootDropStep;
    _initialized = true;
}

int LootDropper::ComputeDropStep() const {
    const Target* target = _target.Get();
    const std::int64_t steps = static_cast<std::int64_t>(_lootConfig.size());
    if (target == nullptr || steps == 0) return 0;
    const std::int64_t max = target->MaxHealth();
    if (max <= 0) return 0;
    const std::int64_t health = std::clamp<std::int64_t>(target->CurrentHealth(), 0, max);
    // Multiplies before dividing, in 64 bits, to keep precision without overflow. With 4 steps and
    // a maximum of 100, health 80 gives 20 * 4 / 100 = 0, health 30 gives 2, and only health 0
    // gives 4.
    return static_cast<int>((max - health) * steps / max);
}

void LootDropper::OnDamageReceived() {
    Target* target = _target.Get();
    if (target == nullptr) return;
    _lootDropStep = ComputeDropStep();
    const int last = static_cast<int>(_lootConfig.size()) - 1;
    const bool alive = target->IsAlive();
    const engine::Vector3 position = transform().position();
    const char* source = Source();
    // Copied: a drop may change the steps (a dynamic source).
    const std::vector<std::vector<Loot>> steps = _lootConfig;
    int dropped = _droppedSteps;
    for (int i = _droppedSteps; i < _lootDropStep && i < static_cast<int>(steps.size()); ++i) {
        // The last step is reached only at zero health and is held back while the target still
        // counts as alive. It is not marked as dropped, so a later hit can release it.
        if (i == last && alive) break;
        LootDrop::Drop(position, source, steps[static_cast<size_t>(i)]);
        dropped = i + 1;
    }
    _droppedSteps = std::max(_droppedSteps, dropped);
}

const char* LootDropper::Source() const {
    Target* target = _target.Get();
    if (target == nullptr) return "unknown_source";
    // Tested before the breakable check, so a unit that also carries a breakable component counts
    // as a killed enemy.
    if (dynamic_cast<Unit*>(target) != nullptr) return "killed_enemy";
    engine::Component* ignored = nullptr;
    if (FindOn<IBreakableObject>(target->sceneObject(), &ignored) != nullptr) return "gathering";
    return "unknown_source";
}

bool LootDropper::HasLoot(CurrencyType type) {
    if (!_initialized) Init();
    for (size_t i = static_cast<size_t>(std::max(_droppedSteps, 0)); i < _lootConfig.size(); ++i) {
        for (const Loot& loot : _lootConfig[i]) {
            if (loot.type == type) return true;
        }
    }
    return false;
}

float LootDropper::LootDropInterval() const {
    // The share of full health that one step covers: 4 steps give 0.25.
    return 1.0f / static_cast<float>(_lootConfig.size());
}

void LootDropper::OnDestroy() {
    _lootChanged.Reset();
    _healthChanged.Reset();
    _damageReceived.Reset();
}

void LootDropper::Reflect(engine::TypeBuilder<LootDropper>&) {}

namespace {
const engine::TypeRegistrar<LootDropper> registrar("LootDropper");
}

}  // namespace vexa
