/*
 * Places a screen marker for a tracked object: over it while it is on screen, otherwise near the
 * edge with an arrow turned towards it. Init ties the marker to its manager and object, and from
 * then until Clear each Update works the position out again from the manager's cameras and canvas.
 * The work is done in screen pixels measured from a corner; only the last step converts to canvas
 * units measured from the centre.
 */
#include "game/core/ui/UIOffscreenPointer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/ui/UIOffscreenPointersManager.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIOffscreenPointer> registrar("UIOffscreenPointer");

const engine::Vector3 kRight{1.0f, 0.0f, 0.0f};
const engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
const engine::Vector3 kForward{0.0f, 0.0f, 1.0f};

float TanDegrees(float degrees) {
    return std::tan(degrees * std::numbers::pi_v<float> / 180.0f);
}

// The canvas's size in its own units: the rect, which for a stretched canvas under another is not its size delta.
engine::Vector2 CanvasSize(const engine::Canvas& canvas) {
    const engine::RectTransform* rect = canvas.rectTransform();
    if (rect == nullptr) return {0.0f, 0.0f};
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

// A canvas nested in the interface's takes its scale from the root one.
float ScaleFactor(const engine::Canvas& canvas) {
    const engine::Canvas* root = canvas.rootCanvas();
    return root != nullptr ? root->scaleFactor() : canvas.scaleFactor();
}
}  // namespace

void UIOffscreenPointer::Awake() {
    _rectTransform = engine::RectTransform::Of(transform());
}

void UIOffscreenPointer::Init(UIOffscreenPointersManager& owner, IOffscreenPointable& pointable) {
    _owner = &owner;
    _offscreenPointable = &pointable;
    _isInitialized = true;
    if (engine::Image* icon = _iconWithFixedRotation.Get()) {
        icon->SetSprite(pointable.Icon());
        icon->transform().SetLocalScale(engine::Vector3(1.0f) * pointable.Scale());
    }
    if (engine::Image* arrow = _offScreenTargetIndicatorImage.Get()) arrow->SetSprite(pointable.Background());
}

// Lowering the flag is what stops Update; the owner and the sprites stay as they are until the
// next Init replaces them.
void UIOffscreenPointer::Clear() {
    _isInitialized = false;
    _offscreenPointable.Reset();
}

engine::Transform* UIOffscreenPointer::Target() const {
    IOffscreenPointable* pointable = _offscreenPointable.Get();
    return pointable != nullptr ? pointable->Target() : nullptr;
}

void UIOffscreenPointer::Update() {
    if (_isInitialized) SetIndicatorPosition();
}

float UIOffscreenPointer::GetCanvasRectWidth() const {
    const UIOffscreenPointersManager* owner = _owner.Get();
    const engine::Canvas* canvas = owner != nullptr ? owner->MainCanvas() : nullptr;
    // Canvas units times the scale factor give pixels: 960 units at a scale of 2 are 1920 pixels.
    // Without an owner or a canvas the size is 0.
    return canvas != nullptr ? CanvasSize(*canvas).x * ScaleFactor(*canvas) : 0.0f;
}

float UIOffscreenPointer::GetCanvasRectHeight() const {
    const UIOffscreenPointersManager* owner = _owner.Get();
    const engine::Canvas* canvas = owner != nullptr ? owner->MainCanvas() : nullptr;
    return canvas != nullptr ? CanvasSize(*canvas).y * ScaleFactor(*canvas) : 0.0f;
}

void UIOffscreenPointer::SetIndicatorPosition() {
    const UIOffscreenPointersManager* owner = _owner.Get();
    if (owner == nullptr) return;
    const engine::Camera* uiCam = owner->UICam();
    const engine::Camera* mainCam = owner->MainCam();
    const engine::Canvas* canvas = owner->MainCanvas();
    const engine::Transform* target = Target();
    // With any of these missing the marker is left where it was.
    if (uiCam == nullptr || mainCam == nullptr || canvas == nullptr || target == nullptr) return;

    // The viewport step carries the point from the world camera to the interface camera, which
    // gives pixels that can be compared with the canvas size.
    const engine::Vector3 p = uiCam->ViewportToScreenPoint(mainCam->WorldToViewportPoint(target->position()));
    // Written as a negation so that a depth that is not a number counts as behind too.
    const bool behind = !(p.z >= 0.0f);
    const float width = GetCanvasRectWidth();
    const float height = GetCanvasRectHeight();
    // The same offset applies at all four edges: with a width of 1000 and an offset of 50, x from
    // 50 to 950 counts as on screen, both ends included.
    const bool onScreen = !behind && p.x >= SightDetectionOffset && p.x <= width - SightDetectionOffset &&
                          p.y >= SightDetectionOffset && p.y <= height - SightDetectionOffset;

    engine::Vector3 chosen = p;
    engine::Image* arrow = _offScreenTargetIndicatorImage.Get();
    if (onScreen) {
        if (arrow != nullptr) arrow->sceneObject().SetActive(false);
    } else {
        // Behind the camera the projection comes out mirrored through the screen's centre; mirroring it back keeps
        // the arrow on the target's side.
        const engine::Vector3 centre{width * 0.5f, height * 0.5f, 0.0f};
        // At a width of 1000 a mirrored x of 300 becomes 1000 - 300 = 700.
        const engine::Vector3 seen = behind ? engine::Vector3(2.0f * centre.x - p.x, 2.0f * centre.y - p.y, 0.0f) : p;
        chosen = GetOutOfRangeIndicatorPosition(seen, width, height);
        if (arrow != nullptr) {
            arrow->sceneObject().SetActive(true);
            // The turn is measured from straight up, so the arrow's sprite has to point up when
            // unrotated; a marker directly right of the centre turns it by -90 degrees.
            const engine::Vector3 direction{chosen.x - centre.x, chosen.y - centre.y, 0.0f};
            arrow->transform().SetLocalRotation(
                engine::math::Euler({0.0f, 0.0f, engine::math::SignedAngle(kUp, direction, kForward)}));
        }
        if (engine::Image* icon = _iconWithFixedRotation.Get())
            icon->transform().SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }

    engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    const float scale = ScaleFactor(*canvas);
    const engine::Vector2 size = CanvasSize(*canvas);
    // For example, x = 1500 at a scale of 2 on a canvas 960 units wide becomes 750 - 480 = 270
    // units right of the centre.
    rect->SetAnchoredPosition({chosen.x / scale - size.x * 0.5f, chosen.y / scale - size.y * 0.5f});
}

// Follows the line from the screen's centre to p until it meets a rectangle inset by g, then
// limits the height. On a 1000 by 600 screen with g = 50, an offset of (900, 100) meets the side
// at x = 450, y = 50, which is (950, 350) before the limits.
engine::Vector3 UIOffscreenPointer::GetOutOfRangeIndicatorPosition(const engine::Vector3& p, float width,
                                                                   float height) {
    const engine::Vector3 c{width * 0.5f, height * 0.5f, 0.0f};
    const engine::Vector3 d{p.x - c.x, p.y - c.y, 0.0f};
    const float g = OutOfSightGenericOffset;
    // These are the fractions of d at which the line meets the side edges and the top or bottom
    // edge; the smaller is met first. If one component is 0 its fraction is infinite, and the
    // other edge is chosen.
    const float rx = (width * 0.5f - g) / std::fabs(d.x);
    const float ry = (height * 0.5f - g) / std::fabs(d.y);
    float x = 0.0f;
    float y = 0.0f;
    if (rx < ry) {
        const float a = engine::math::SignedAngle(kRight, d, kForward);
        x = d.x >= 0.0f ? width * 0.5f - g : -(width * 0.5f - g);
        y = TanDegrees(a) * x;
    } else {
        const float a = engine::math::SignedAngle(kUp, d, kForward);
        y = d.y >= 0.0f ? height * 0.5f - g : -(height * 0.5f - g);
        // The angle from up is negative towards the right, hence the minus sign, which gives a
        // target up and to the right a positive x.
        x = -TanDegrees(a) * y;
    }
    // Only the height is limited and x stays as computed, so near the top or bottom the marker can
    // leave the line to the target.
    float top = c.y + y;
    if (top > height - OutOfSightTopOffset) top = height - OutOfSightTopOffset;
    // Applied last, so on a screen too short for both the bottom inset wins.
    if (top < OutOfSightBottomOffset) top = OutOfSightBottomOffset;
    return {c.x + x, top, 0.0f};
}

void UIOffscreenPointer::Reflect(engine::TypeBuilder<UIOffscreenPointer>& t) {
    t.Field("_offScreenTargetIndicatorImage", &UIOffscreenPointer::_offScreenTargetIndicatorImage)
        .Field("_iconWithFixedRotation", &UIOffscreenPointer::_iconWithFixedRotation);
}

}  // namespace vexa
