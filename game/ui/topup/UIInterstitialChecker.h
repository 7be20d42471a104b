// `UIInterstitialChecker`: asks the publisher for an interstitial every five seconds of game time while the screen
// on top allows ads; the publisher decides whether one shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class UIInterstitialChecker : public engine::Component {
public:
    static constexpr float kInterval = 5.0f;
    static constexpr const char* kPlacement = "int_placememt";

    void Update() override;
    // One frame of `deltaTime` game seconds; true when it asked for an interstitial.
    bool Advance(float deltaTime);

    float interstitialProgress() const { return _interstitialProgress; }

    static void Reflect(engine::TypeBuilder<UIInterstitialChecker>& t);

private:
    float _interstitialProgress = 0.0f;
};

}  // namespace vexa
