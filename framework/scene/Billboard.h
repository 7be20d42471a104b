// Keeps an object turned the way the main camera looks, with or without the rotation it was authored with.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Camera;
}

namespace vexa {

class Billboard : public engine::Component {
public:
    // The camera's rotation, times the authored rotation unless that is ignored.
    void SetRotation();

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(engine::TypeBuilder<Billboard>& t);

    bool _ignoreOriginalRotation = true;

private:
    engine::Quaternion _originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Camera> _cam;
};

}  // namespace vexa
