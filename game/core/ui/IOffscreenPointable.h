// A world object that wants a screen marker: over it while on screen, an arrow at the screen's edge while it is not.
#pragma once

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace vexa {

class IOffscreenPointable {
public:
    virtual ~IOffscreenPointable() = default;
    virtual engine::Sprite* Icon() const = 0;
    // The arrow's sprite.
    virtual engine::Sprite* Background() const = 0;
    // Where the marker points; none once that object is gone.
    virtual engine::Transform* Target() const = 0;
    // The icon's scale.
    virtual float Scale() const { return 1.0f; }
};

}  // namespace vexa
