// Applies the quality level to the scene: the "_LOWQUALITY" shader keyword, and every ToggleOnLowQuality found
// under its root objects when it is created (inactive ones too, so content switched off can come back).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/device/ToggleOnLowQuality.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class PerformanceManager : public engine::Component {
public:
    static constexpr std::string_view LOW_QUALITY_KEYWORD = "_LOWQUALITY";

    std::vector<engine::Ref<engine::Transform>> rootObjects;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<engine::Ref<ToggleOnLowQuality>>& objectsToToggle() const { return _objectsToTogle; }

    static void Reflect(engine::TypeBuilder<PerformanceManager>& t);

private:
    void ApplyQuality(int qualityIndex);

    std::vector<engine::Ref<ToggleOnLowQuality>> _objectsToTogle;
};

}  // namespace vexa
