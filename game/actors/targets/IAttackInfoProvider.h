// `IAttackInfoProvider`: what a damage receiver is told about one hit.
#pragma once

namespace engine {
class Transform;
}

namespace vexa {

class IAttackInfoProvider {
public:
    virtual ~IAttackInfoProvider() = default;
    // 0 for a feedback hit that shows but does not hurt.
    virtual int Damage() const = 0;
    virtual float DamageMultiplier() const = 0;
    // The attacker's transform; null once the attacker is gone.
    virtual engine::Transform* Transform() const = 0;
};

}  // namespace vexa
