/*
 * Plays one announcement as a single tween sequence of fade in, hold, fade out and switching
 * itself off. Show fills in the texts, then kills the sequence left from the previous message and
 * builds a new one.
 */
#include "game/ui/hud/UIInfoDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UITweens.h"

namespace vexa {

void UIInfoDisplay::Show(const std::string& majorText, const std::string& minorText,
                         std::optional<engine::Color> majorTextColor) {
    sceneObject().SetActive(true);
    if (engine::Text* minor = _minorText.Get()) {
        minor->sceneObject().SetActive(!minorText.empty());
        minor->SetText(minorText);
    }
    if (engine::Text* major = _majorText.Get()) {
        major->SetText(majorText);
        major->SetColor(majorTextColor.value_or(_defaultMajorTextColor));
    }
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr) group->SetAlpha(0.0f);
    // The old sequence ends by deactivating this object. Left alive, a message shown 2 seconds
    // into another would vanish after 1.9 seconds, as the whole run takes 0.4 + 3.0 + 0.5 = 3.9
    // seconds.
    _showSequence.Kill();
    _showSequence = engine::Tweens::NewSequence();
    if (group != nullptr)
        _showSequence.Append(UITweens::Fade(*group, 1.0f, kFadeIn));
    else
        _showSequence.AppendInterval(kFadeIn);
    _showSequence.AppendInterval(kHold);
    if (group != nullptr)
        _showSequence.Append(UITweens::Fade(*group, 0.0f, kFadeOut));
    else
        _showSequence.AppendInterval(kFadeOut);
    _showSequence.AppendCallback([this] { sceneObject().SetActive(false); });
    _showSequence.SetTarget(this);
}

void UIInfoDisplay::OnDestroy() {
    // The final callback captures this, so it must not outlive the component.
    _showSequence.Kill();
}

void UIInfoDisplay::Reflect(engine::TypeBuilder<UIInfoDisplay>& t) {
    t.Field("_canvasGroup", &UIInfoDisplay::_canvasGroup)
        .Field("_majorText", &UIInfoDisplay::_majorText)
        .Field("_minorText", &UIInfoDisplay::_minorText)
        .Field("_defaultMajorTextColor", &UIInfoDisplay::_defaultMajorTextColor);
}

namespace {
const engine::TypeRegistrar<UIInfoDisplay> registrar("UIInfoDisplay");
}

}  // namespace vexa
