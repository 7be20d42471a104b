/*
 * Once recording starts, Update turns frame counts into samples held in a small ring, and their
 * average decides the quality level handed to GameQuality. Init installs static hooks through
 * which other code starts and ends a run. A run ends by itself when the configured time is
 * reached, or earlier through CalculateResults. The suggestion is itself stored as a quality
 * choice, so another run is refused until ResetRecord clears it.
 */
#include "framework/device/FPSTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/device/GameQuality.h"
#include "framework/device/GlobalSettings.h"
#include "framework/save/PersistentData.h"
#include "framework/utils/NumberFormat.h"

namespace vexa {
namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
// The rate at which the colour has gone fully from red to yellow, and again from yellow to green.
constexpr float kColourStep = 30.0f;

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// "RRGGBBAA", each channel rounded to 0..255 (half to even).
std::string ToHexRgba(const engine::Color& c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {c.r, c.g, c.b, c.a}) {
        // Clamping keeps the value within two hex digits; 235/255 becomes 235, written high digit
        // first as "EB".
        const int v = static_cast<int>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        out += kDigits[(v >> 4) & 0xF];
        out += kDigits[v & 0xF];
    }
    return out;
}

const engine::ProcessReset reset{[] { FPSTracker::ResetForTests(); }};

}  // namespace

void FPSTracker::Awake() {
    if (autostart) Init();
}

void FPSTracker::Init(engine::Text* label) {
    if (label != nullptr) {
        fpsDisplay = label;
        label->sceneObject().SetActive(true);
    }
    // The hooks outlive no tracker: a destroyed one is never called through them.
    engine::Ref<FPSTracker> self(this);
    // The hooks are static, so the latest Init replaces those of an earlier tracker. They hold a
    // Ref rather than a raw pointer so that they can check the tracker still exists.
    onStartRecording = [self] {
        if (FPSTracker* t = self.Get()) t->StartRecording();
    };
    onCalculateResults = [self] {
        if (FPSTracker* t = self.Get()) t->CalculateResults();
    };
}

void FPSTracker::StartRecording() {
    if (GameQuality::HasQualityOverride()) return;
    // Counters and samples are not cleared here; ResetRecord does that.
    started = true;
}

void FPSTracker::Update() {
    if (!started) return;
    ++countFrames;
    // Unscaled time keeps the measurement independent of the game's time scale.
    const float dt = engine::Time::unscaledDeltaTime();
    updateTimer += dt;
    totalTime += dt;
    if (updateTimer > updateTimeout) {
        // Dividing by the time really elapsed allows for the overshoot: 61 frames in 1.02 seconds
        // give about 59.8, not 61.
        const float fps = static_cast<float>(countFrames) / updateTimer;
        // The sample is stored before it is shown, so the displayed average already includes it.
        fpsArray[static_cast<size_t>(fpsArrayIndex)] = fps;
        ShowSample(fps);
        countFrames = 0;
        updateTimer = 0.0f;
        // The index wraps from 5 to 0, so a seventh sample overwrites the oldest.
        fpsArrayIndex = (fpsArrayIndex + 1) % kSampleCount;
    }
    // A timer of 0 or less turns off the automatic end, and the run lasts until CalculateResults
    // is called.
    if (GlobalSettings::QualityTimer() > 0.0f && totalTime >= GlobalSettings::QualityTimer()) CalculateResults();
}

void FPSTracker::ShowSample(float fps) {
    if (!DISPLAY_FPS) return;
    engine::Text* label = fpsDisplay.Get();
    if (label == nullptr) return;
    label->SetText("cur: " + FormatFps(fps) + " avg: " + FormatFps(AverageFps()) +
                   " BadFps: " + (IsLow() ? "True" : "False"));
}

void FPSTracker::CalculateResults() {
    if (!started) return;
    // Clearing the flag first means a second call, from Update or the hook, does nothing.
    started = false;
    // The player may have chosen a level while the measurement ran; that choice wins.
    if (GameQuality::HasQualityOverride()) return;
    // An average exactly at the minimum earns level 1, matching IsLow, which is true only below
    // it.
    GameQuality::SetSuggestedQuality(AverageFps() >= static_cast<float>(GlobalSettings::QualityMinFps()) ? 1 : 0);
}

bool FPSTracker::IsLow() const {
    return AverageFps() < static_cast<float>(GlobalSettings::QualityMinFps());
}

void FPSTracker::ResetRecord() {
    PersistentData::DeleteKey(GameQuality::QUALITY_KEY);
    // Without this the deleted choice would stay in force until the next run.
    GameQuality::CachedQualityIndex = -1;
    countFrames = 0;
    updateTimer = 0.0f;
    totalTime = 0.0f;
    fpsArrayIndex = 0;
    // Zeroed slots count as empty in AverageFps. A run in progress is not stopped.
    fpsArray = {};
}

float FPSTracker::AverageFps() const {
    float sum = 0.0f;
    int count = 0;
    for (float fps : fpsArray) {
        // Unfilled slots are skipped so they don't drag the mean down: 60, 50 and four zeros give
        // 55.
        if (fps <= 0.0f) continue;
        sum += fps;
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

std::string FPSTracker::FormatFps(float fps) {
    return "<color=#" + ToHexRgba(FpsColor(fps)) + "> " + NumberFormat::Custom(fps, "0.0") + "</color>";
}

engine::Color FPSTracker::FpsColor(float fps) {
    if (fps < kColourStep) return Lerp(kRed, kYellow, std::clamp(fps / kColourStep, 0.0f, 1.0f));
    // A rate of 45 lies half way between yellow and green; anything above 60 stays green.
    return Lerp(kYellow, kGreen, std::clamp((fps - kColourStep) / kColourStep, 0.0f, 1.0f));
}

void FPSTracker::Reflect(engine::TypeBuilder<FPSTracker>& t) {
    t.Field("autostart", &FPSTracker::autostart).Field("fpsDisplay", &FPSTracker::fpsDisplay);
}

void FPSTracker::ResetForTests() {
    // The hooks are static and would otherwise carry over from one test to the next.
    onStartRecording = nullptr;
    onCalculateResults = nullptr;
}

namespace {
const engine::TypeRegistrar<FPSTracker> registrar("FPSTracker");
}  // namespace

}  // namespace vexa
