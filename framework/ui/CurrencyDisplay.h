// `CurrencyDisplay`: the base of a counter icons fly to: its label, icon and fly-to point, an amount held back while
// icons fly, one refresh on the frame after any number of changes, and a punch of the icon when one lands.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ui/CurrencyDisplayPunch.h"
#include "framework/ui/IResourceTarget.h"

namespace vexa {

template <class T>
class CurrencyDisplay : public engine::Component, public IResourceTarget<T> {
public:
    engine::Vector3 Position() const override {
        engine::Transform* fly = _flyTransform.Get();
        return fly != nullptr ? fly->position() : transform().position();
    }
    void Reserve(T amount) override = 0;
    void Release(T, bool animate = false) override {
        if (animate) CurrencyDisplayPunch::Play(_animationPunch, _icon.Get());
    }
    virtual void Refresh() = 0;

    void Update() override {
        if (!dirty) return;
        dirty = false;
        Refresh();
    }

protected:
    void UpdateValue(std::string text) {
        if (engine::Text* label = _currencyText.Get()) label->SetText(std::move(text));
    }
    void UpdateIcon(engine::Sprite* sprite) {
        if (engine::Image* icon = _icon.Get()) icon->SetSprite(sprite);
    }

    engine::Ref<engine::Text> _currencyText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Transform> _flyTransform;
    T reserve{};
    bool dirty = false;
    engine::Tween _animationPunch;
};

}  // namespace vexa
