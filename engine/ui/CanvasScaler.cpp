/*
 * Turns a canvas's pixel size into a scale factor, either a constant or one derived from the ratio
 * to a reference resolution. The component enters the interface registry while enabled, and its
 * settings are exposed through reflection.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/UiNodeRegistry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void CanvasScaler::OnEnable() {
    UiNodeRegistry::Add(*this);
}

void CanvasScaler::OnDisable() {
    UiNodeRegistry::Remove(*this);
}

float CanvasScaler::ComputeScaleFactor(const Vector2& pixels) const {
    float factor = 1.0f;
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) {
        factor = scaleFactor_;
    } else if (referenceResolution_.x > 0.0f && referenceResolution_.y > 0.0f && pixels.x > 0.0f && pixels.y > 0.0f) {
        const Vector2 ratio = pixels / referenceResolution_;
        switch (screenMatchMode_) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                // On a log scale, so that twice as wide and half as tall balance out at a match of 0.5.
                const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
                const float logWidth = std::log2(ratio.x), logHeight = std::log2(ratio.y);
                // A 1600x600 canvas against 800x600 has ratios 2 and 1, so logs 1 and 0; a match
                // of 0.5 gives 2^0.5, about 1.41.
                factor = std::exp2(logWidth + (logHeight - logWidth) * match);
                break;
            }
            case ScreenMatchMode::Expand:
                // The smaller ratio keeps the whole reference area visible: 1600x900 against
                // 800x600 gives min(2, 1.5) = 1.5.
                factor = std::min(ratio.x, ratio.y);
                break;
            case ScreenMatchMode::Shrink:
                // The larger ratio never leaves more units than the reference on either axis: the
                // same canvas gives 2, so 800x450 units.
                factor = std::max(ratio.x, ratio.y);
                break;
        }
    } else {
        // An empty canvas or reference has no ratio; 0 leads into the warning and fallback below.
        factor = 0.0f;
    }
    // Also catches a negative, infinite or NaN constant factor, so callers receive a finite,
    // positive number.
    if (!std::isfinite(factor) || factor <= 0.0f) {
        Log::WarningOnce("CanvasScaler: no scale factor",
                         "CanvasScaler on '" + sceneObject().name() +
                             "' cannot give a scale factor (a reference resolution or constant factor of zero?); "
                             "the canvas uses 1.",
                         this);
        return 1.0f;
    }
    return factor;
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Property("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::screenMatchMode, &CanvasScaler::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit);
}

namespace {
const TypeRegistrar<CanvasScaler> registrar("CanvasScaler");
}

}  // namespace engine
