/*
 * Maps a running index onto a fixed list of attacks, keeping no state between calls.
 */
#include "game/actors/attacks/IndexAttackGetter.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/attacks/AttackData.h"

namespace vexa {

// An empty list returns early, before the remainder would divide by zero. With 3 attacks, index 4
// gives entry 1 and index -1 gives entry 2.
AttackData* IndexAttackGetter::GetAttack(int attackIndex) {
    if (_attacks.empty()) return nullptr;
    const int count = static_cast<int>(_attacks.size());
    // Non-negative even for a negative index.
    const int i = ((attackIndex % count) + count) % count;
    return _attacks[static_cast<std::size_t>(i)].Get();
}

void IndexAttackGetter::Reflect(engine::TypeBuilder<IndexAttackGetter>& t) {
    t.Base<AttackGetter>().Field("_attacks", &IndexAttackGetter::_attacks);
}

namespace {
const engine::TypeRegistrar<IndexAttackGetter> registrar("IndexAttackGetter");
}

}  // namespace vexa
