// Short texts that rise and fade out over a spot (refusals over a button, damage numbers over a creature). The text
// objects come from the pool system and go back to the pool of their template when their animation ends.
#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/PoolSystem.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

template <class T>
class FloatingTextManager : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.3f;

    // An instance of `_template` at a world position, with its scale reset; null without a pool or template.
    T* Spawn(const std::string& text, const engine::Vector3& position, float animateDistance, float duration) {
        engine::Template* original = _template.Get();
        PoolSystem* pools = _poolSystem.Get();
        if (original == nullptr || pools == nullptr) return nullptr;
        T* instance = pools->Spawn<T>(*original, 1, 1);
        if (instance == nullptr) return nullptr;
        instance->SetText(text);
        instance->transform().SetPosition(position);
        instance->transform().SetLocalScale(engine::Vector3(1.0f));
        Animate(*instance, *original, animateDistance, duration);
        return instance;
    }

    // As above, then moved under `parent` where it stands, so it rises in the parent's space.
    T* Spawn(const std::string& text, engine::Transform* parent, const engine::Vector3& position, float animateDistance,
             float duration) {
        T* instance = Spawn(text, position, animateDistance, duration);
        if (instance != nullptr) instance->transform().SetParent(parent, true);
        return instance;
    }

    // An instance of another template, left where and as large as the pool gives it.
    T* CustomSpawn(const engine::Template* original, const std::string& text, float animateDistance, float duration) {
        PoolSystem* pools = _poolSystem.Get();
        if (original == nullptr || pools == nullptr) return nullptr;
        T* instance = pools->Spawn<T>(*original, 1, 1);
        if (instance == nullptr) return nullptr;
        instance->SetText(text);
        Animate(*instance, *original, animateDistance, duration);
        return instance;
    }

    // Rises by `animateDistance` in local Y over `duration`, fully opaque until the last 0.3 s, then fades out and
    // goes back to the pool of `original`. A text still animating drops its old animation, which never completes.
    virtual void Animate(T& text, const engine::Template& original, float animateDistance, float duration) {
        text.sceneObject().SetActive(true);
        engine::Tweens::Kill(&text);
        engine::Transform& node = text.transform();
        engine::Tweens::Kill(&node);

        const bool unscaled = IgnoreTimeScale();
        const engine::Ref<engine::Transform> nodeRef(node);
        engine::Tweens::To([nodeRef] { return nodeRef->localPosition().y; },
                           [nodeRef](float y) {
                               engine::Vector3 p = nodeRef->localPosition();
                               p.y = y;
                               nodeRef->SetLocalPosition(p);
                           },
                           animateDistance, duration)
            .SetRelative()
            .SetEase(engine::Ease::InOutSine)
            .SetUpdate(unscaled)
            .SetTarget(&node);

        text.SetAlpha(1.0f);
        const engine::Ref<T> textRef(text);
        const engine::Ref<PoolSystem> pools = _poolSystem;
        const engine::Ref<T> templateText(original.root() != nullptr ? original.root()->template GetComponent<T>()
                                                                     : nullptr);
        engine::Tweens::To([textRef] { return textRef->alpha(); }, [textRef](float a) { textRef->SetAlpha(a); }, 0.0f,
                           kFadeDuration)
            .SetDelay(duration - kFadeDuration)
            .SetEase(engine::Ease::InOutSine)
            .SetUpdate(unscaled)
            .SetTarget(&text)
            .OnComplete(
                [textRef, pools, templateText] { ReturnToPool(textRef.Get(), pools.Get(), templateText.Get()); });
    }

protected:
    // The clock of both tweens: scaled unless a subclass must keep moving while the game is paused.
    virtual bool IgnoreTimeScale() const { return false; }

    template <class D>
    static void ReflectFields(engine::TypeBuilder<D>& t) {
        t.Field("_poolSystem", &FloatingTextManager::_poolSystem).Field("_template", &FloatingTextManager::_template);
    }

    engine::Ref<PoolSystem> _poolSystem;
    engine::Ref<engine::Template> _template;

private:
    static void ReturnToPool(T* text, PoolSystem* pools, T* templateText) {
        if (text == nullptr) return;
        text->sceneObject().SetActive(false);
        if (pools == nullptr) return;
        text->transform().SetParent(&pools->transform(), false);
        pools->Return(templateText, text);
    }
};

}  // namespace vexa
