// `LootObject`: a pooled world pickup of one currency. It pops out of its source, is collected once (into the
// wallet, on reserve) and then flies as icons to its counter, each landing icon releasing its share of the reserve.
#pragma once

#include <string>

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/IPoolable.h"
#include "game/core/config/IPickupIcon.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class LootObject : public engine::Component, public IPoolable, public IPickupIcon {
public:
    static constexpr float kScaleInSeconds = 0.4f;
    static constexpr const char* kFlySettings = "default";

    engine::Event<> Collected;

    void OnSpawn() override;
    void OnReturn() override;
    virtual void Travel();

    void Init(CurrencyType type, int worth, float scale, bool autoCollect, bool applyForce, const std::string& source);
    // Marks the next collection as already in the wallet and on reserve (a drop counts its whole amount when it
    // starts); cleared when the pickup goes back to its pool.
    void SetAlreadyCounted() { _alreadyCounted = true; }
    void Collect();
    void SetIconSprite(const SpriteRef& sprite) override { _icon = sprite; }

    CurrencyType currencyType() const { return _currencyType; }
    int worth() const { return _worth; }
    bool canBeCollected() const { return _canBeCollected; }
    const std::string& source() const { return _source; }
    const SpriteRef& icon() const { return _icon; }
    engine::Rigidbody* rigidbody() const { return _rigidbody.Get(); }
    engine::Collider* collider() const { return _collider.Get(); }

    static void Reflect(engine::TypeBuilder<LootObject>& t);

protected:
    // The worth collected but not yet handed to flying icons leaves the reserve (nothing will fly for it).
    void ReleasePendingReserve();
    bool travelPending() const { return _travelPending; }

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Transform> _visualHolder;
    SpriteRef _icon;
    engine::Ref<SoundEffect> _spawn;
    engine::Ref<SoundEffect> _collect;
    engine::Ref<SoundEffect> _uiCount;
    engine::Vector2 _flyDelay{0.0f, 0.0f};
    CurrencyType _currencyType = CurrencyType::Meat;
    int _worth = 1;
    bool _autoCollect = false;
    bool _canBeCollected = false;
    std::string _source;

private:
    void FlyIcons();

    bool _alreadyCounted = false;
    // Collected, its worth on reserve, and Travel not run yet.
    bool _travelPending = false;
};

}  // namespace vexa
