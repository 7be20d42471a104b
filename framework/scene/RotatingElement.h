// A 3D model preview the player turns by dragging on an interface element, with optional auto-rotation and a
// tweened return to its rest angles after release.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Transform;
}

namespace vexa {

class RotatingElement : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // Tween lengths of the return after release.
    static constexpr float kNudgeDuration = 0.35f;
    static constexpr float kReturnDuration = 0.75f;

    void SetRotationTarget(engine::Transform* transform) { _target = transform; }
    void OnRotatingStart();
    void OnRotatingEnd();
    // One drag step by `delta` screen pixels.
    void Rotate(engine::Vector2 delta);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    bool rotating() const { return _rotating; }
    static void Reflect(engine::TypeBuilder<RotatingElement>& t);

    engine::Ref<engine::Transform> _target;
    float _rotationSpeed = 1.0f;  // degrees per screen pixel
    bool _resetAfterRelease = false;
    float _resetAfterReleaseDelay = 0.3f;
    bool _allowVertical = false;
    float _limitVertical = -1.0f;  // below 0: no limit
    bool _allowHorizontal = false;
    float _limitHorizontal = -1.0f;
    bool _autoRotateHorizontal = false;
    float _autoRotateHorizontalSpeed = 0.0f;  // degrees per second
    bool _autoRotateVertical = false;
    float _autoRotateVerticalSpeed = 0.0f;

private:
    engine::Vector3 Current() const;

    bool _invertedYRotation = false;
    bool _rotating = false;
    engine::Vector2 _lastDelta{0.0f};
    engine::Vector3 _initialRotation{0.0f};
    engine::Vector3 _lastRotation{0.0f};
};

}  // namespace vexa
