// `UIResourceConverterStatusCell`: one conversion in the converter's status bubble: idle, running (gears and a
// bar), waiting to be claimed (a checkmark), or locked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ResourceConverter;

class UIResourceConverterStatusCell : public engine::Component {
public:
    // Invalid is the value before the first successful Refresh, and it remains while the owner has
    // no data for the conversion.
    enum class State { Invalid = 0, Idle = 1, Progress = 2, Claim = 3, Locked = 4 };

    // Opacity of the whole canvas group while idle; the other states, Locked included, use 1.
    static constexpr float kIdleAlpha = 0.4f;

    // Must run before Refresh has any effect, since Refresh returns early without an owner.
    void Init(ResourceConverter* owner, CurrencyType conversion);
    void Refresh();
    State CurrentState() const { return _state; }

    void OnDestroy() override;
    static void Reflect(engine::TypeBuilder<UIResourceConverterStatusCell>& t);

private:
    void SetState(State state);
    void Tick();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::SceneObject> _progressGears;
    engine::Ref<engine::SceneObject> _checkmark;
    engine::Ref<engine::SceneObject> _claimFrame;
    engine::Ref<engine::SceneObject> _locked;
    engine::Ref<engine::SceneObject> _notLocked;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _amountLabel;

    engine::Ref<ResourceConverter> _owner;
    // Key for every query to the owner: data, result, progress and finish.
    CurrencyType _conversion = CurrencyType::Meat;
    State _state = State::Invalid;
    // True while an unlock callback is pending; stops Refresh from subscribing twice.
    bool _waitingForUnlock = false;
};

}  // namespace vexa
