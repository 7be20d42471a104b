/*
 * Turns pointer positions and setter calls into one clamped value and mirrors it in the anchors of
 * the fill and handle. The setters for the value and its limits meet in Set, which clamps, redraws
 * and then notifies. A drag takes the same path: UpdateDrag finds a fraction along the axis and
 * passes it to SetNormalizedValue. Only OnEnable writes the value directly, without raising an
 * event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

// NaN is replaced first, because std::clamp would let it through. The limits are sorted since
// std::clamp requires low <= high, so a minimum of 10 with a maximum of 0 still works.
float Slider::ClampValue(float v) const {
    if (std::isnan(v)) v = minValue_;
    const float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
    v = std::clamp(v, low, high);
    if (wholeNumbers_) v = static_cast<float>(math::RoundToInt(v));
    return v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // An unchanged value still needs a redraw, since its fraction depends on the limits: raising
    // the maximum from 10 to 20 moves a value of 5 from 0.5 to 0.25 with no event.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (!notify) return;
    // Listeners run last, so they find the value stored and the rects already moved.
    onValueChangedCalls_.Invoke(value_);
    onValueChanged.Raise(value_);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero, so they count as the start of the range.
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int i = axis();
    // Anchors run from left or bottom, so reversed directions mirror the fraction: RightToLeft at
    // 0.25 gives n = 0.75, the fill spans 0.75 to 1 and the handle sits at 0.75.
    const float n = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        RectValues v = fill->values();
        // The fill grows from the slider's start edge.
        v.anchorMin[i] = reversed() ? n : 0.0f;
        v.anchorMax[i] = reversed() ? 1.0f : n;
        fill->SetValues(v);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        RectValues v = handle->values();
        v.anchorMin[i] = v.anchorMax[i] = n;
        handle->SetValues(v);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // Measured across the area the handle (or else the fill) moves in.
    const RectTransform* area = nullptr;
    if (const RectTransform* handle = handleRect_.Get()) area = RectTransform::Of(handle->parent());
    if (area == nullptr) {
        if (const RectTransform* fill = fillRect_.Get()) area = RectTransform::Of(fill->parent());
    }
    if (area == nullptr) area = RectTransform::Of(transform());
    if (area == nullptr) return;
    Vector2 local;
    // A position that cannot be mapped into the area leaves the value as it was.
    if (!area->ScreenPointToLocalPoint(eventData.position, EventCamera(), local)) return;
    const Rect r = area->rect();
    const int i = axis();
    const float size = i == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    const float start = i == 0 ? r.x : r.y;
    // With start -100 and size 200, a local position of -50 gives 0.25; a reversed slider turns
    // that into 0.75, which is 7.5 in a range of 0 to 10.
    float n = std::clamp((local[i] - start) / size, 0.0f, 1.0f);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The value follows the finger from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    // Reflect binds the raw members, so a value written that way has not been through Set; it is
    // brought into range here.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Base<Selectable>();
    t.Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("direction", &Slider::direction_)
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("onValueChanged", &Slider::onValueChangedCalls_);
}

namespace {
const TypeRegistrar<Slider> registrar("Slider");
}

}  // namespace engine
