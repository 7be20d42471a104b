// A countdown label in minutes and seconds ("1:05") on game time, with a call when it runs out.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace vexa {

class UITextTimer : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    // `callback` runs once, when the countdown reaches zero.
    void InitTimer(float seconds, std::function<void()> callback = nullptr);
    // Counts down again from the last start value.
    void ResetTimer();
    void Update() override;

    float timeRemaining() const { return _timeRemaining; }
    bool updating() const { return _updating; }

    static void Reflect(engine::TypeBuilder<UITextTimer>& t);

private:
    std::function<void()> _onTimerUp = [] {};
    float _timeRemaining = 0.0f;
    float _timer = 0.0f;
    bool _initialized = false;
    bool _updating = true;
};

}  // namespace vexa
