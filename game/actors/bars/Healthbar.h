// `Healthbar`: a world-space bar over a character or object showing its health: a fill, a feedback bar that catches
// up after each change, a poison fill while poisoned, an optional number and a low-health warning. It stays hidden
// at full health (unless always shown) and at zero.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace vexa {

class IHealthOwner;

class Healthbar : public engine::Component {
public:
    // Binds the bar to `owner` (leaving the previous one), scales it to a world scale of 1 and shows the owner's
    // health at once, without feedback. An owner that is destroyed (or is not an engine object) reads as none.
    void Init(IHealthOwner* owner);

    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<Healthbar>& t);

private:
    float Fraction(float health) const;
    void OnHealthChanged(int delta);
    void ShowLowHealthWarning(bool on);
    void ShowPoison(bool poisoned);
    bool ShouldHide() const;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _fillBar;
    engine::Ref<engine::Image> _feedbackBar;
    engine::AnimationCurve _feedbackAnimCurve = engine::AnimationCurve::Linear();
    float _feedbackAnimDuration = 0.3f;
    bool _alwaysShow = false;
    engine::Ref<engine::Text> _healthNumbers;
    bool _showLowHealthWarning = false;
    engine::Ref<engine::SceneObject> _lowHealthLabel;
    float _lowHealthThreshold = 0.1f;
    // The warning's fade animation; only switched on and off here.
    engine::Ref<engine::Component> _lowHealthFadeAnim;
    engine::Ref<engine::Sprite> _originalBarSprite;
    engine::Ref<engine::Sprite> _lowHealthBarSprite;
    engine::Ref<engine::SceneObject> _poisonIcon;
    engine::Ref<engine::Image> _poisonFillBar;
    engine::Ref<engine::SceneObject> _agentIcon;

    engine::Ref<IHealthOwner> _healthOwner;
    engine::Subscription _healthSubscription;
    float _currentHealth = 0.0f;
    float _prevHealth = 0.0f;
    float _feedbackAnimTimer = 0.0f;
    bool _poisonShown = false;
};

}  // namespace vexa
