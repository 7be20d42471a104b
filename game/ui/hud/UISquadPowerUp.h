// `UISquadPowerUp`: a toast that counts the squad power from its last value to the new one after each change.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace vexa {

class SoundEffect;

class UISquadPowerUp : public engine::Component {
public:
    static constexpr float kPause = 2.0f;
    static constexpr float kFade = 0.3f;
    static constexpr float kCount = 0.5f;

    void Awake() override;
    void OnDestroy() override;
    void OnSquadPowerChanged();

    int previousSquadPower() const { return _prevSquadPower; }
    bool animating() const { return _animTween.IsActive(); }

    static void Reflect(engine::TypeBuilder<UISquadPowerUp>& t);

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<SoundEffect> _updateSound;
    engine::Ref<engine::Text> _valueLabel;
    int _prevSquadPower = 0;
    int _newSquadPower = 0;
    engine::Sequence _animTween;
};

}  // namespace vexa
