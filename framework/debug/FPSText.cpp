/*
 * Counts frames until a real-time deadline, turns the count into a rate and shows a ready-made
 * string for it. Start must run first, as it sets the deadline, finds the label and builds the
 * strings. That string table is static, so all instances share the one built by the latest Start.
 */
#include "framework/debug/FPSText.h"

#include <cmath>
#include <numeric>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"

namespace vexa {

std::vector<std::string> FPSText::_fpsStrings;

void FPSText::Start() {
    _nextFlushTime = static_cast<float>(engine::Time::realtimeSinceStartup()) + fpsMeasurePeriod;
    _textComponent = engine::Ref<engine::Text>(sceneObject().GetComponent<engine::Text>());
    // With maxFPS 60 the table has 61 entries: "0 FPS" to "59 FPS", then "60+ FPS". A negative
    // maximum counts as 0.
    const int top = std::max(0, maxFPS);
    _fpsStrings.assign(static_cast<std::size_t>(top) + 1, "");
    for (int i = 0; i < top; ++i)
        _fpsStrings[static_cast<std::size_t>(i)] = std::to_string(i) + " FPS";
    _fpsStrings[static_cast<std::size_t>(top)] = std::to_string(top) + "+ FPS";
}

void FPSText::Update() {
    ++_accumulatedFPS;
    if (static_cast<float>(engine::Time::realtimeSinceStartup()) < _nextFlushTime) return;
    // The rate is truncated: 119 frames over a 2 second period give 59. A period of 0 or less
    // gives 0 instead of dividing.
    _currentFPS = fpsMeasurePeriod > 0.0f
                      ? static_cast<int>(std::trunc(static_cast<float>(_accumulatedFPS) / fpsMeasurePeriod))
                      : 0;
    _accumulatedFPS = 0;
    _nextFlushTime += fpsMeasurePeriod;
    _calculated[static_cast<std::size_t>(_index)] = _currentFPS;
    const int shown = displayAverage ? std::accumulate(_calculated.begin(), _calculated.end(), 0) / 5 : _currentFPS;
    if (!_textComponent.IsNull() && !_fpsStrings.empty()) {
        const std::size_t top = _fpsStrings.size() - 1;
        // The clamp keeps the lookup inside the table, so with maxFPS 60 a rate of 75 shows the
        // last entry.
        _textComponent->SetText(_fpsStrings[std::min(static_cast<std::size_t>(std::max(shown, 0)), top)]);
    }
    _index = Extensions::Wrap(_index + 1, 5);
}

void FPSText::Reflect(engine::TypeBuilder<FPSText>& t) {
    t.Field("fpsMeasurePeriod", &FPSText::fpsMeasurePeriod)
        .Field("maxFPS", &FPSText::maxFPS)
        .Field("displayAverage", &FPSText::displayAverage);
}

namespace {
const engine::TypeRegistrar<FPSText> registrar("FPSText");
}

}  // namespace vexa
