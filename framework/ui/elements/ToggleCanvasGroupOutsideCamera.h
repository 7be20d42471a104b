// Makes a world-placed interface element invisible while it is outside the main camera's view. Its corners are
// measured again only every 30 to 119 frames, drawn at random per element, so many of them cost little.
#pragma once

#include <array>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace vexa {

class ToggleCanvasGroupOutsideCamera : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rect;

    void Awake() override;
    void Start() override;
    void Update() override;

    int framesToMeasure() const { return checkAfterFrames; }

    static void Reflect(engine::TypeBuilder<ToggleCanvasGroupOutsideCamera>& t);

private:
    void Measure();
    void Switch(bool value);

    int checkAfterFrames = 10;
    bool _on = true;
    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::array<engine::Vector3, 4> _corners{};
};

}  // namespace vexa
