// Scene content that exists at only one quality level: active at the low level, or only at a high one.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ToggleOnLowQuality : public engine::Component {
public:
    // True: active only at the low level; false: only at a high level.
    bool enableOnLowQuality = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Toggle(int qualityIndex);

    // The one rule every quality toggle follows: index 0 (or below) is the low level.
    static bool ShouldBeActive(bool enableOnLowQuality, int qualityIndex) {
        return enableOnLowQuality ? qualityIndex <= 0 : qualityIndex > 0;
    }

    static void Reflect(engine::TypeBuilder<ToggleOnLowQuality>& t);
};

}  // namespace vexa
