/*
 * Plays a short toast whenever the squad power changes: wait, fade in, count from the old value to
 * the new one, wait, fade out. The handler is registered from Awake to OnDestroy, and a single
 * sequence member holds the running toast, so there is at most one at a time.
 */
#include "game/ui/hud/UISquadPowerUp.h"

#include <string>

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UITweens.h"
#include "game/actors/player/Player.h"

namespace vexa {

void UISquadPowerUp::Awake() {
    // Sets the starting point of the first count; without it the first toast would count up from
    // 0.
    _prevSquadPower = Player::SquadPower();
    Player::SquadPowerChanged.Add(this, &UISquadPowerUp::OnSquadPowerChanged);
}

void UISquadPowerUp::OnDestroy() {
    Player::SquadPowerChanged.Remove(this, &UISquadPowerUp::OnSquadPowerChanged);
    // The counting callback captures this, so the sequence must not outlive the component.
    _animTween.Kill();
}

void UISquadPowerUp::OnSquadPowerChanged() {
    _newSquadPower = Player::SquadPower();
    // A new change replaces the toast where it stands.
    _animTween.Kill();
    const int from = _prevSquadPower;
    const int to = _newSquadPower;
    _animTween = engine::Tweens::NewSequence();
    _animTween.AppendInterval(kPause);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) _animTween.Append(UITweens::Fade(*group, 1.0f, kFade));
    // Runs on each step of the count, so the sound repeats along with the label. Going from 100 to
    // 110 over 0.5 s, a step at 104.6 writes 105.
    _animTween.Append(
        engine::Tweens::Virtual(static_cast<float>(from), static_cast<float>(to), kCount, [this](float v) {
            if (engine::Text* label = _valueLabel.Get()) label->SetText(std::to_string(engine::math::RoundToInt(v)));
            SoundEffect::Play2D(_updateSound.Get());
        }));
    _animTween.AppendInterval(kPause);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) _animTween.Append(UITweens::Fade(*group, 0.0f, kFade));
    _animTween.SetTarget(this);
    // Stored at once and not when the toast ends, so a change that interrupts a count starts from
    // the value that count was heading for.
    _prevSquadPower = _newSquadPower;
}

void UISquadPowerUp::Reflect(engine::TypeBuilder<UISquadPowerUp>& t) {
    t.Field("_canvasGroup", &UISquadPowerUp::_canvasGroup)
        .Field("_updateSound", &UISquadPowerUp::_updateSound)
        .Field("_valueLabel", &UISquadPowerUp::_valueLabel);
}

namespace {
const engine::TypeRegistrar<UISquadPowerUp> registrar("UISquadPowerUp");
}

}  // namespace vexa
