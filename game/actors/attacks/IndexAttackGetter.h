// `IndexAttackGetter`: plays its attacks in turn, over and over.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/actors/attacks/AttackGetter.h"

namespace vexa {

class IndexAttackGetter : public AttackGetter {
public:
    IndexAttackGetter() = default;
    explicit IndexAttackGetter(std::vector<engine::Ref<AttackData>> attacks) : _attacks(std::move(attacks)) {}

    AttackData* GetAttack(int attackIndex) override;

    static void Reflect(engine::TypeBuilder<IndexAttackGetter>& t);

private:
    std::vector<engine::Ref<AttackData>> _attacks;
};

}  // namespace vexa
