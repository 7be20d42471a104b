// A world object's wish for a screen marker: tracked by the off-screen pointers while it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Sprite.h"
#include "game/core/ui/IOffscreenPointable.h"

namespace vexa {

class OffscreenPointObject : public engine::Component, public IOffscreenPointable {
public:
    engine::Sprite* Icon() const override { return _icon.Get(); }
    engine::Sprite* Background() const override { return _background.Get(); }
    // The authored target, else its own transform; none once the target is gone.
    engine::Transform* Target() const override { return _target.Get(); }
    float Scale() const override { return _scale; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<OffscreenPointObject>& t);

private:
    engine::Ref<engine::Sprite> _icon;
    engine::Ref<engine::Sprite> _background;
    engine::Ref<engine::Transform> _target;
    float _scale = 1.0f;
};

}  // namespace vexa
