// A frames-per-second label: frames counted on real time over a period, shown as "N FPS" (or "60+ FPS" at the top),
// optionally as the mean of the last five periods.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class FPSText : public engine::Component {
public:
    float fpsMeasurePeriod = 1.0f;
    int maxFPS = 60;
    bool displayAverage = false;

    int currentFPS() const { return _currentFPS; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<FPSText>& t);

private:
    static std::vector<std::string> _fpsStrings;
    int _accumulatedFPS = 0;
    float _nextFlushTime = 0.0f;
    int _currentFPS = 0;
    engine::Ref<engine::Text> _textComponent;
    std::array<int, 5> _calculated{};
    int _index = 0;
};

}  // namespace vexa
