// `UIEnergyDisplay`: the energy counter, with a timer to the next point shown while energy is below its cap.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "game/ui/currencies/UICurrencyDisplay.h"

namespace vexa {

class UIEnergyDisplay : public UICurrencyDisplay {
public:
    static constexpr float kTimerDelay = 0.1f;
    static constexpr float kTimerInterval = 1.0f;

    void Init(CurrencyType type, engine::RectTransform* viewportRect) override;
    void Refresh() override;
    void UpdateTimer();

    static void Reflect(engine::TypeBuilder<UIEnergyDisplay>& t);

private:
    engine::Ref<engine::SceneObject> _timerHolder;
    engine::Ref<engine::Text> _timerLabel;
};

}  // namespace vexa
