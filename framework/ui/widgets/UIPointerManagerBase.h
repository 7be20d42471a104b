// Edge-of-screen pointers towards world targets: each shown target gets a pooled pointer kept inside a band of the
// screen, turned towards the target and faded out once the reference point (the subclass's, typically the player)
// is near it.
#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/widgets/IPointable.h"
#include "framework/ui/widgets/UIPointer.h"

namespace vexa {

class UIPointerManagerBase : public engine::Component {
public:
    static constexpr int POOL_SIZE = 5;
    static constexpr float DISTANCE_TO_FADE = 3.0f;

    engine::Vector2 xOffsetMinMax{0.15f, 0.85f};
    engine::Vector2 yOffsetMinMax{0.3f, 0.8f};
    engine::Ref<UIPointer> pointerTemplate;

    // Shows or removes the pointer of `target`. A show for a target that already has one keeps it (its icon
    // refreshed) rather than taking it away.
    void TogglePointer(IPointable& target, bool value);
    // The target's pointer, or null.
    UIPointer* PointerOf(const IPointable& target) const;
    const std::vector<engine::Ref<UIPointer>>& pool() const { return _pointerPool; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<UIPointerManagerBase>& t);

protected:
    virtual engine::Vector3 GetReferencePosition() const = 0;
    // For managers placed in code; Start takes the scene's cameras otherwise.
    void SetCameras(engine::Camera* mainCam, engine::Camera* uiCam);

private:
    struct Entry {
        IPointable* target = nullptr;
        // Set when the target is a scene component: a destroyed one gives its pointer back.
        engine::Ref<engine::Object> owner;
        bool ownerTracked = false;
        engine::Ref<UIPointer> pointer;
    };

    void InitPointerPool();
    UIPointer* MakePointer();
    UIPointer* FreePointer();
    void Place(UIPointer& pointer, const engine::Vector3& worldTarget) const;

    std::vector<Entry> _pointerMap;
    std::vector<engine::Ref<UIPointer>> _pointerPool;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Camera> uiCam;
};

}  // namespace vexa
