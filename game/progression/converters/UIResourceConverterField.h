// One conversion's row of the converter panel: craft while not started (as many batches as half of what the wallet
// covers, rounded up), the time left and a free skip while it runs, the claim once it has finished.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ResourceConverter;

class UIResourceConverterField : public engine::Component {
public:
    enum class State { Default = 0, Progress = 1, Claim = 2, Locked = 3 };

    static constexpr const char* NotEnoughText = "NOT ENOUGH ";

    void Init(ResourceConverter* owner, CurrencyType conversionType);
    CurrencyType ConversionType() const { return _conversionType; }
    std::int64_t TimeRemaining() const;
    State CurrentState() const { return _state; }
    // The batches the craft button starts.
    int ConversionMultiplier() const { return _conversionMultiplier; }
    void Refresh();

    void OnCraft();
    void OnClaim();
    void OnInstantSkip();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    static void Reflect(engine::TypeBuilder<UIResourceConverterField>& t);

private:
    void SetState(State state);

    engine::Ref<engine::Text> _resultName;
    engine::Ref<engine::Text> _craftButtonText;
    engine::Ref<engine::Text> _timerLabel;
    engine::Ref<engine::SceneObject> _stateDefault;
    engine::Ref<engine::SceneObject> _stateProgress;
    engine::Ref<engine::SceneObject> _stateClaim;
    engine::Ref<engine::SceneObject> _stateLocked;
    engine::Ref<engine::SceneObject> _craftButton;
    engine::Ref<engine::SceneObject> _claimCellHolder;

    engine::Ref<ResourceConverter> _owner;
    CurrencyType _conversionType = CurrencyType::Meat;
    bool _initialized = false;
    State _state = State::Default;
    int _conversionMultiplier = 1;
    engine::Subscription _currencyModified;
};

}  // namespace vexa
