// The trigger in the base that offers one hunt: the player walking in opens the entrance's offer, walking out closes
// it. Registered with the world registry, where the currency-source lookup and the hunt quests find it.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/world/IHuntEntrance.h"

namespace engine {
class Collider;
}

namespace vexa {

class HuntEntrance : public engine::Component, public IHuntEntrance {
public:
    HuntType Type() const { return _huntType; }
    HuntType GetHuntType() const override { return _huntType; }
    bool playerInside() const { return _playerInside; }

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<HuntEntrance>& t);

private:
    HuntType _huntType = HuntType::Meat;
    bool _playerInside = false;
};

}  // namespace vexa
