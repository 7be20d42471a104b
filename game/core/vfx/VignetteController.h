// `VignetteController`: shows the full-screen vignette that most trigger volumes the player stands in ask for, with
// a half-second cross-fade. One live instance per game scene.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Tween.h"
#include "game/core/vfx/VignetteType.h"

namespace engine {
class Image;
}

namespace vexa {

class VignetteController : public engine::Component {
public:
    static constexpr float FadeDuration = 0.5f;

    // Null when no controller lives.
    static VignetteController* Instance();

    void AddVignetteRequest(VignetteType type);
    // Never below 0; re-evaluates also for a type never requested.
    void RemoveVignetteRequest(VignetteType type);

    VignetteType ActiveVignette() const { return _activeVignette; }
    int RequestCount(VignetteType type) const;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<VignetteController>& t);
    static void ResetForTests();

private:
    void Evaluate();
    engine::Image* ImageOf(VignetteType type) const;

    std::map<VignetteType, engine::Ref<engine::Image>> _vignetteMap;
    // In the order the types were first asked for, which settles ties; types are never removed.
    std::vector<std::pair<VignetteType, int>> _vignetteRequests;
    VignetteType _activeVignette = VignetteType::Default;
    engine::Tween _fadeOut;
    engine::Tween _fadeIn;
};

}  // namespace vexa
