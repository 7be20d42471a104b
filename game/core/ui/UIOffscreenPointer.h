// One screen marker of a tracked world object: placed over it while it is on screen, and at the screen's edge with
// an arrow turned towards it while it is off screen or behind the camera. Repositions itself every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/IOffscreenPointable.h"

namespace vexa {

class UIOffscreenPointersManager;

class UIOffscreenPointer : public engine::Component {
public:
    // Screen pixels.
    static constexpr float SightDetectionOffset = 50.0f;
    static constexpr float OutOfSightGenericOffset = 100.0f;
    static constexpr float OutOfSightBottomOffset = 400.0f;
    static constexpr float OutOfSightTopOffset = 170.0f;

    void Awake() override;
    void Update() override;

    void Init(UIOffscreenPointersManager& owner, IOffscreenPointable& pointable);
    // Forgets the tracked object (the marker goes back to its pool).
    void Clear();
    // Null once the tracked object or its target is gone.
    engine::Transform* Target() const;
    IOffscreenPointable* Pointable() const { return _offscreenPointable.Get(); }
    bool IsInitialized() const { return _isInitialized; }

    void SetIndicatorPosition();
    // The edge position (screen pixels) for a screen point off screen, given the canvas's size in screen pixels.
    static engine::Vector3 GetOutOfRangeIndicatorPosition(const engine::Vector3& p, float width, float height);
    float GetCanvasRectWidth() const;
    float GetCanvasRectHeight() const;

    engine::Image* Arrow() const { return _offScreenTargetIndicatorImage.Get(); }
    engine::Image* IconImage() const { return _iconWithFixedRotation.Get(); }

    static void Reflect(engine::TypeBuilder<UIOffscreenPointer>& t);

private:
    engine::Ref<engine::Image> _offScreenTargetIndicatorImage;
    engine::Ref<engine::Image> _iconWithFixedRotation;
    engine::Ref<UIOffscreenPointersManager> _owner;
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _isInitialized = false;
    engine::Ref<IOffscreenPointable> _offscreenPointable;
};

}  // namespace vexa
