// `UICompleteNotification`: a HUD toast for something that finished out of sight. It slides in only when the
// thing is off the main camera, is tappable for a while (a tap shows the thing) and slides out again; the kinds
// say what they follow, what they show and what they are about.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"

namespace engine {
class Transform;
}

namespace vexa {

class SoundEffect;

class UICompleteNotification : public engine::Component {
public:
    static constexpr float kShowDelay = 1.0f;
    static constexpr float kSlideDuration = 0.4f;
    static constexpr float kFadeInDelay = 0.05f;
    static constexpr float kFadeInDuration = 0.25f;
    static constexpr float kTappableDuration = 2.0f;
    static constexpr float kFadeOutDelay = 0.25f;
    static constexpr float kFadeOutDuration = 0.15f;
    static constexpr float kRevealStay = 2.0f;

    // Once, by the HUD.
    virtual void Init();
    void Show();
    // Bound to the toast's button.
    void OnClick();
    void SetIcon(const SpriteRef& sprite);
    void SetLabel(const std::string& text);
    virtual void Deactivate();

    void OnEnable() override;
    void OnDestroy() override;

    bool contentShown() const;
    bool tappable() const;
    bool animating() const { return _showSequence.IsActive(); }
    const SpriteRef& icon() const { return _iconSprite; }
    std::string label() const;

    static void Reflect(engine::TypeBuilder<UICompleteNotification>& t);

protected:
    virtual void SubscribeListener() = 0;
    virtual void UnsubscribeListener() = 0;
    // What the toast is about; null when nothing is.
    virtual engine::Transform* GetRevealTarget() const = 0;
    virtual void UpdateVisuals() {}
    virtual void CheckShowCachedNotification() {}

private:
    bool TargetOnScreen() const;
    void AnimateShow();
    void SetTappable(bool value);

    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _completionLabel;
    engine::Ref<engine::Image> _icon;
    engine::Ref<SoundEffect> _showSound;
    SpriteRef _iconSprite;
    engine::Vector2 _originalAnchorPos{0.0f};
    engine::Sequence _showSequence;
};

}  // namespace vexa
