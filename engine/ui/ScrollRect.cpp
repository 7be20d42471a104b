/*
 * Moves content inside a viewport and reports where it stands. Bounds puts both boxes in the
 * viewport's local units; the normalized position and the limits on movement are worked out from
 * them, and MoveContent turns a distance into a change of anchored position. OnBeginDrag must note
 * the pointer's start before OnDrag can follow it, and LateUpdate pulls stray content back while
 * no drag runs. NotifyIfMoved compares against lastNormalized_, which SetContent, SetViewport and
 * OnEnable refresh without raising the event.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Below this the content counts as in place: float noise should not nudge it every frame.
constexpr float kSlack = 1e-4f;

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return RectTransform::Of(transform());
}

void ScrollRect::SetContent(RectTransform* r) {
    content_ = Ref<RectTransform>(r);
    // A new content is a new starting point, not a move.
    lastNormalized_ = normalizedPosition();
}

void ScrollRect::SetViewport(RectTransform* r) {
    viewport_ = Ref<RectTransform>(r);
    lastNormalized_ = normalizedPosition();
}

Camera* ScrollRect::EventCamera() const {
    return Canvas::EventCameraOf(transform());
}

bool ScrollRect::Bounds(Box& view, Box& content) const {
    const RectTransform* v = viewRect();
    const RectTransform* c = content_.Get();
    if (v == nullptr || c == nullptr) return false;
    const Rect vr = v->rect();
    view = Box{Vector2(vr.x, vr.y), Vector2(vr.x + vr.width, vr.y + vr.height)};
    // Going through world space takes in scale and rotation between the two rects; the box then
    // spans all four corners along the viewport's axes.
    const auto corners = c->GetWorldCorners();
    content.min = content.max = Vector2(v->InverseTransformPoint(corners[0]));
    for (const Vector3& corner : corners) {
        const Vector2 p(v->InverseTransformPoint(corner));
        content.min = glm::min(content.min, p);
        content.max = glm::max(content.max, p);
    }
    // Content smaller than the view is held at the place its pivot gives it.
    for (int i = 0; i < 2; ++i) {
        const float diff = view.size()[i] - content.size()[i];
        if (diff > 0.0f) {
            // A view 100 high with content 60 high leaves 40: with pivot y at 1 all of it goes
            // below, so the content's top is held to the view's top.
            content.min[i] -= diff * c->pivot()[i];
            content.max[i] += diff * (1.0f - c->pivot()[i]);
        }
    }
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Box view, content;
    if (!Bounds(view, content)) return Vector2(0.0f);
    Vector2 out(0.0f);
    for (int i = 0; i < 2; ++i) {
        const float hidden = content.size()[i] - view.size()[i];
        // With a view from 0 to 100 and content from -50 to 250, 200 are hidden and the result is
        // 50 / 200 = 0.25.
        out[i] =
            hidden > kSlack ? (view.min[i] - content.min[i]) / hidden : (view.min[i] > content.min[i] ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    SetNormalizedPositionOn(v.x, 0);
    SetNormalizedPositionOn(v.y, 1);
}

void ScrollRect::SetNormalizedPositionOn(float value, int axis) {
    Box view, content;
    if (!Bounds(view, content) || std::isnan(value)) return;
    const float hidden = content.size()[axis] - view.size()[axis];
    if (hidden <= kSlack) return;
    Vector2 delta(0.0f);
    // For value 0.5, a view from 0 to 100 and content from -50 to 250, this is 0 - 100 + 50 = -50,
    // so the content then starts at -100.
    delta[axis] = view.min[axis] - value * hidden - content.min[axis];
    MoveContent(delta);
    NotifyIfMoved();
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    Box view, content;
    if (movementType_ == MovementType::Unrestricted || !Bounds(view, content)) return offset;
    content.min += delta;
    content.max += delta;
    const bool enabled[2] = {horizontal_, vertical_};
    for (int i = 0; i < 2; ++i) {
        if (!enabled[i]) continue;
        // The widened content is no smaller than the view, so one edge at most needs correcting.
        // Content moved to start at 20 in a view starting at 0 gives -20.
        if (content.min[i] > view.min[i] + kSlack) {
            offset[i] = view.min[i] - content.min[i];
        } else if (content.max[i] < view.max[i] - kSlack) {
            offset[i] = view.max[i] - content.max[i];
        }
    }
    return offset;
}

void ScrollRect::MoveContent(const Vector2& viewDelta) {
    RectTransform* c = content_.Get();
    const RectTransform* v = viewRect();
    if (c == nullptr || v == nullptr || viewDelta == Vector2(0.0f)) return;
    // From the viewport's units to those of the content's parent, where its anchored position lives.
    const Vector3 a = v->TransformPoint(Vector3(0.0f));
    // Two points are converted and subtracted so that positions cancel out and only scale and
    // rotation act on the distance.
    const Vector3 b = v->TransformPoint(Vector3(viewDelta, 0.0f));
    const Transform* parent = c->parent();
    const Vector3 d = parent != nullptr ? parent->InverseTransformPoint(b) - parent->InverseTransformPoint(a) : b - a;
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(d));
}

void ScrollRect::NotifyIfMoved() {
    const Vector2 now = normalizedPosition();
    if (now == lastNormalized_) return;
    // Stored before raising, so a handler that moves the content compares against this value and
    // not the older one.
    lastNormalized_ = now;
    onValueChanged.Raise(now);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    dragMoved_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* v = viewRect();
    if (!isActiveAndEnabled() || v == nullptr || content_.IsNull()) return;
    if (!v->ScreenPointToLocalPoint(eventData.position, EventCamera(), pointerStart_)) return;
    dragMoved_ = Vector2(0.0f);
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* v = viewRect();
    if (!dragging_ || !isActiveAndEnabled() || v == nullptr) return;
    Vector2 local;
    if (!v->ScreenPointToLocalPoint(eventData.position, EventCamera(), local)) return;
    Vector2 wanted = local - pointerStart_;
    if (!horizontal_) wanted.x = 0.0f;
    if (!vertical_) wanted.y = 0.0f;
    Vector2 move = wanted - dragMoved_;
    move += CalculateOffset(move);
    MoveContent(move);
    // Counts the clamped distance. With room for 30, a pull of 50 moves 30, and the content stays
    // at its edge until the pointer is back within 30.
    dragMoved_ += move;
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (content_.IsNull()) return;
    // Catches content left out of bounds by a resize or a position set from code; during a drag,
    // OnDrag applies the limits.
    if (!dragging_) {
        const Vector2 offset = CalculateOffset(Vector2(0.0f));
        if (offset != Vector2(0.0f)) MoveContent(offset);
    }
    NotifyIfMoved();
}

void ScrollRect::OnEnable() {
    lastNormalized_ = normalizedPosition();
}

// Covers the settings only; the drag state and the last reported position are run-time values.
void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Field("movementType", &ScrollRect::movementType_);
}

namespace {
const TypeRegistrar<ScrollRect> registrar("ScrollRect");
}

}  // namespace engine
