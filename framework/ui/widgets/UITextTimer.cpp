/*
 * Counts game time down and writes it to a label each frame until it runs out. InitTimer sets the
 * length and the callback, and the first countdown then runs by itself; after it ends, only
 * ResetTimer starts another.
 */
#include "framework/ui/widgets/UITextTimer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"

namespace vexa {

void UITextTimer::InitTimer(float seconds, std::function<void()> callback) {
    _onTimerUp = std::move(callback);
    _initialized = true;
    _timeRemaining = seconds;
    _timer = seconds;
}

void UITextTimer::ResetTimer() {
    _updating = true;
    _timeRemaining = _timer;
    if (engine::Text* label = text.Get()) {
        // Running tweens are stopped before the scale is restored, or they could go on changing
        // it.
        engine::Tweens::Kill(label);
        engine::Tweens::Kill(&label->transform());
        label->transform().SetLocalScale(engine::Vector3(1.0f));
    }
}

void UITextTimer::Update() {
    if (!_updating || !_initialized) return;
    _timeRemaining -= engine::Time::deltaTime();
    engine::Text* label = text.Get();
    if (_timeRemaining <= 0.0f) {
        if (label != nullptr) label->SetText("0:00");
        // Cleared before the callback, so a ResetTimer made inside it stays in force.
        _updating = false;
        if (_onTimerUp) _onTimerUp();
        return;
    }
    if (label == nullptr) return;
    // Both parts round down: 65.9 shows "1:05", and the last second already shows "0:00".
    const int minutes = static_cast<int>(std::floor(_timeRemaining / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(_timeRemaining, 60.0f)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", minutes, seconds);
    label->SetText(buffer);
}

void UITextTimer::Reflect(engine::TypeBuilder<UITextTimer>& t) {
    t.Field("text", &UITextTimer::text);
}

namespace {
const engine::TypeRegistrar<UITextTimer> registrar("UITextTimer");
}

}  // namespace vexa
