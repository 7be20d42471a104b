// Measures the frame rate for a few seconds and suggests a quality level from it, unless the player already chose
// one. Optionally shows the current and average rate on a label.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class FPSTracker : public engine::Component {
public:
    static constexpr int kSampleCount = 6;

    // Installed by Init: how other code starts a measurement and asks for its result. They do nothing once the
    // tracker that installed them is gone.
    static inline std::function<void()> onStartRecording;
    static inline std::function<void()> onCalculateResults;

    static constexpr bool DISPLAY_FPS = true;
    // Seconds per sample.
    static constexpr float updateTimeout = 1.0f;

    bool autostart = false;
    engine::Ref<engine::Text> fpsDisplay;

    void Awake() override;
    void Update() override;

    // Shows `label` (when given, it replaces the scene's one) and installs the two hooks.
    void Init(engine::Text* label = nullptr);
    // Starts only while the player has no stored quality choice.
    void StartRecording();
    // Stops and, still without a stored choice, suggests the high level when the average reaches QualityMinFps.
    void CalculateResults();
    bool IsLow() const;
    bool IsActive() const { return started; }
    // Forgets the stored choice (the cached one with it) and the samples.
    void ResetRecord();
    // The mean of the samples above 0; 0 when there are none.
    float AverageFps() const;

    const std::array<float, kSampleCount>& samples() const { return fpsArray; }

    // " 59.5" in the colour of that rate, inside a colour tag: "<color=#RRGGBBAA> 59.5</color>".
    static std::string FormatFps(float fps);
    // Red at 0, yellow at 30, green from 60.
    static engine::Color FpsColor(float fps);

    static void Reflect(engine::TypeBuilder<FPSTracker>& t);
    static void ResetForTests();

private:
    void ShowSample(float fps);

    int countFrames = 0;
    float updateTimer = 0.0f;
    float totalTime = 0.0f;
    int fpsArrayIndex = 0;
    std::array<float, kSampleCount> fpsArray{};
    bool started = false;
};

}  // namespace vexa
