// A scroll view: its content moves inside a viewport when dragged or when its normalized position is set, kept
// from leaving the viewport unless unrestricted.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Camera;
class RectTransform;

// Normalized x is 0 at the left, y is 1 at the top. There is no inertia or elastic bounce: a released drag stops
// where it is (Elastic is treated as Clamped).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Raised with the normalized position whenever the content's place in the viewport changes.
    Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* r);
    // The scroll rect's own rect when none is set.
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* r);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOn(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOn(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override { dragging_ = false; }

    static void Reflect(TypeBuilder<ScrollRect>& t);

private:
    struct Box {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        Vector2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    // The content's box in the viewport's local units, widened to the viewport where it is smaller.
    bool Bounds(Box& view, Box& content) const;
    void SetNormalizedPositionOn(float value, int axis);
    // How far the content must move, in viewport units, to stay within bounds after moving by `delta`.
    Vector2 CalculateOffset(const Vector2& delta) const;
    // Moves the content by a distance in viewport units.
    void MoveContent(const Vector2& viewDelta);
    void NotifyIfMoved();
    Camera* EventCamera() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Clamped;
    bool dragging_ = false;
    Vector2 pointerStart_{0.0f};
    Vector2 dragMoved_{0.0f};  // viewport units the content has followed since the drag began
    Vector2 lastNormalized_{-1.0f};
};

}  // namespace engine
