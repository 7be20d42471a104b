/*
 * Picks an attack in two steps: it decides whether the current health set still applies, then
 * indexes into that set relative to where it was entered. The chosen set and its entry index
 * persist between calls, so results depend on earlier calls as well as on the index passed in.
 */
#include "game/actors/attacks/HealthAttackGetter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/attacks/AttackData.h"

namespace vexa {

HealthAttackGetter::HealthAttackGetter(AIAgent* agent, std::vector<HealthAttackSet> sets)
    : _agent(agent), _attackSetsByHealth(std::move(sets)) {}

// Only falling health or a used-up set forces a change; healing keeps the current set.
bool HealthAttackGetter::ShouldChangeSet(const HealthAttackSet* set, int healthPercent) {
    return set == nullptr || set->IsUsedUp() || healthPercent < set->healthThreshold;
}

// A missing agent or a maximum of 0 or less gives 0, which also avoids dividing by zero.
int HealthAttackGetter::HealthPercent() const {
    const AIAgent* agent = _agent.Get();
    if (agent == nullptr || agent->MaxHealth() <= 0) return 0;
    const double percent =
        static_cast<double>(agent->CurrentHealth()) / static_cast<double>(agent->MaxHealth()) * 100.0;
    // The default rounding mode rounds ties to even.
    return static_cast<int>(std::nearbyint(percent));
}

const HealthAttackSet* HealthAttackGetter::CurrentAttackSet() const {
    return _currentAttackSet ? &_attackSetsByHealth[*_currentAttackSet] : nullptr;
}

// Taking a set lowers the bound to its threshold, and a bound below the health shuts out later
// sets. With thresholds 70, 40 and 0 at 50 percent, the first is unusable, the second is taken and
// sets the bound to 40, and the third is skipped.
std::optional<std::size_t> HealthAttackGetter::FindSet(int healthPercent) const {
    int bound = 100;
    std::optional<std::size_t> choice;
    for (std::size_t i = 0; i < _attackSetsByHealth.size(); ++i) {
        const HealthAttackSet& set = _attackSetsByHealth[i];
        if (!set.CanBeUsed(healthPercent) || bound < healthPercent) continue;
        choice = i;
        bound = set.healthThreshold;
    }
    return choice;
}

AttackData* HealthAttackGetter::GetAttack(int attackIndex) {
    if (_attackSetsByHealth.empty()) return nullptr;
    if (_agent.Get() == nullptr) {
        engine::Log::ErrorOnce("HealthAttackGetter.NoAgent",
                               "A health attack getter has no _agent: it cannot tell which attacks to use.");
        return nullptr;
    }
    const int percent = HealthPercent();
    if (ShouldChangeSet(CurrentAttackSet(), percent)) {
        // Remembering the entry index makes the new set begin with its first attack, whatever the
        // running index is.
        _cachedIndex = attackIndex;
        _currentAttackSet = FindSet(percent);
    }
    HealthAttackSet* set = _currentAttackSet ? &_attackSetsByHealth[*_currentAttackSet] : nullptr;
    if (set == nullptr || set->attacks.empty()) return nullptr;
    const int count = static_cast<int>(set->attacks.size());
    const int k = attackIndex - _cachedIndex;
    // Marked as its last attack is handed out, so the next call picks another set. A set of 3
    // entered at index 5 is used up at index 7, where k is 2.
    if (set->useOnlyOnce && k + 1 == count) set->MarkAsUsed();
    // An index below the set's first counts from the set's start again.
    const int i = ((k % count) + count) % count;
    return set->attacks[static_cast<std::size_t>(i)].Get();
}

void HealthAttackSet::Reflect(engine::TypeBuilder<HealthAttackSet>& t) {
    t.Field("healthThreshold", &HealthAttackSet::healthThreshold)
        .Field("useOnlyOnce", &HealthAttackSet::useOnlyOnce)
        .Field("attacks", &HealthAttackSet::attacks);
}

void HealthAttackGetter::Reflect(engine::TypeBuilder<HealthAttackGetter>& t) {
    t.Base<AttackGetter>()
        .Field("_agent", &HealthAttackGetter::_agent)
        .Field("_attackSetsByHealth", &HealthAttackGetter::_attackSetsByHealth);
}

namespace {
const engine::TypeRegistrar<HealthAttackSet> setRegistrar("HealthAttackSet");
const engine::TypeRegistrar<HealthAttackGetter> registrar("HealthAttackGetter");
}  // namespace

}  // namespace vexa
