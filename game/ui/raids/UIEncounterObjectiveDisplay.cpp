/*
 * Moves the stage panel between its authored position and a hidden one, and rebuilds its rows as
 * stages start. Show and Hide are the outside controls, while the static stage event, heard from
 * Awake to OnDestroy, drives OnStageStarted. Each animation replaces the one in _anim, killing the
 * old one first so that two never drive the same panel. The encounter should be set before its
 * first stage starts, because Fill reads the stage number and count from it. A stage switch chains
 * HideSequence, Fill and AppendShow into one sequence.
 */
#include "game/ui/raids/UIEncounterObjectiveDisplay.h"

#include <string>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITweens.h"
#include "framework/utils/Extensions.h"
#include "game/progression/raids/Encounter.h"
#include "game/progression/raids/EncounterObjective.h"
#include "game/progression/raids/EncounterStage.h"
#include "game/ui/raids/UIObjectiveCell.h"

namespace vexa {

namespace {
constexpr float kCheckmarkFrom = 3.0f;

engine::Tween ColorTo(engine::Image& image, const engine::Color& color, float duration) {
    // The lambdas outlive this call, so they capture a pointer by value rather than the reference
    // parameter.
    engine::Image* target = &image;
    return engine::Tweens::To([target] { return target->color(); },
                              [target](const engine::Color& c) { target->SetColor(c); }, color, duration)
        .SetTarget(target);
}
}  // namespace

void UIEncounterObjectiveDisplay::Awake() {
    _rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (_rect != nullptr) {
        // The authored y is saved as the resting place before the panel moves to its hidden one, a
        // y equal to its height. With y -20 and height 150 it waits at 150 and slides to -20.
        _anchorPosY = _rect->anchoredPosition().y;
        _height = _rect->rect().height;
        _rect->SetAnchoredPosition({_rect->anchoredPosition().x, _height});
    }
    if (engine::Image* check = _checkmark.Get()) check->sceneObject().SetActive(false);
    if (engine::Image* panel = _contentHolder.Get()) {
        _originalBackgroundColor = panel->color();
        panel->sceneObject().SetActive(false);
    }
    EncounterStage::Started.Add(this, &UIEncounterObjectiveDisplay::OnStageStarted);
    _subscribed = true;
}

void UIEncounterObjectiveDisplay::OnDestroy() {
    if (_subscribed) EncounterStage::Started.Remove(this, &UIEncounterObjectiveDisplay::OnStageStarted);
    _subscribed = false;
    _anim.Kill();
}

void UIEncounterObjectiveDisplay::Show(Encounter& encounter) {
    SetEncounter(&encounter);
    AnimateShow(kShowDelay);
}

void UIEncounterObjectiveDisplay::SetEncounter(Encounter* encounter) {
    _encounter = engine::Ref<Encounter>(encounter);
}

void UIEncounterObjectiveDisplay::Hide(bool success) {
    AnimateHide(success, success ? kSuccessHideDelay : kFailHideDelay);
    const engine::Ref<engine::Image> panel = _contentHolder;
    // Set after AnimateHide, as that call makes a new sequence. A success takes 0.25 + 2.0 + 0.6 =
    // 2.85 s in all, a failure 1.85 s. AnimateHide by itself leaves the content active.
    _anim.OnComplete([panel] {
        if (engine::Image* p = panel.Get()) p->sceneObject().SetActive(false);
    });
}

void UIEncounterObjectiveDisplay::AppendMove(engine::Sequence& sequence, float fromY, float toY, engine::Ease ease) {
    engine::RectTransform* rect = _rect;
    // Without a rect the move becomes a pause of the same length, so later steps keep their
    // timing.
    if (rect == nullptr) {
        sequence.AppendInterval(kMoveDuration);
        return;
    }
    // The start y is set when this step is reached, so the slide begins there wherever earlier
    // steps left the panel.
    sequence.AppendCallback([rect, fromY] { rect->SetAnchoredPosition({rect->anchoredPosition().x, fromY}); });
    sequence.Append(UITweens::Move(*rect, {rect->anchoredPosition().x, toY}, kMoveDuration).SetEase(ease));
}

void UIEncounterObjectiveDisplay::AppendShow(engine::Sequence& sequence, float delay) {
    const engine::Ref<engine::Image> panel = _contentHolder;
    const engine::Ref<engine::Image> check = _checkmark;
    const engine::Color original = _originalBackgroundColor;
    // Undoes what a hide leaves behind, the tint and the checkmark. It is a callback because in a
    // stage switch both must stay visible until the panel has slid out.
    sequence.AppendCallback([panel, check, original] {
        if (engine::Image* p = panel.Get()) {
            p->sceneObject().SetActive(true);
            p->SetColor(original);
        }
        if (engine::Image* c = check.Get()) c->sceneObject().SetActive(false);
    });
    sequence.AppendInterval(delay);
    AppendMove(sequence, _height, _anchorPosY, engine::Ease::OutBack);
}

void UIEncounterObjectiveDisplay::AnimateShow(float delay) {
    _anim.Kill();
    _anim = engine::Tweens::NewSequence();
    _anim.SetTarget(this);
    AppendShow(_anim, delay);
}

engine::Sequence UIEncounterObjectiveDisplay::HideSequence(bool success, float delay) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.SetTarget(this);
    if (engine::Image* panel = _contentHolder.Get())
        sequence.Append(ColorTo(*panel, success ? _completeColor : _failColor, kColorDuration));
    else
        sequence.AppendInterval(kColorDuration);
    sequence.AppendInterval(delay);
    AppendMove(sequence, _anchorPosY, _height, engine::Ease::InBack);
    // These resets take effect at once, while the sequence is still being built. Both inserts at 0
    // run beside the colour change, shrinking the mark from three times its size as it fades in.
    if (engine::Image* check = success ? _checkmark.Get() : nullptr) {
        check->sceneObject().SetActive(true);
        check->transform().SetLocalScale(engine::Vector3(kCheckmarkFrom));
        engine::Color clear = check->color();
        clear.a = 0.0f;
        check->SetColor(clear);
        sequence.Insert(
            0.0f,
            engine::TransformTweens::Scale(check->transform(), 1.0f, kColorDuration).SetEase(engine::Ease::InBack));
        sequence.Insert(0.0f, UITweens::Fade(*check, 1.0f, kColorDuration));
    }
    return sequence;
}

void UIEncounterObjectiveDisplay::AnimateHide(bool success, float delay) {
    _anim.Kill();
    _anim = HideSequence(success, delay);
}

void UIEncounterObjectiveDisplay::OnStageStarted(EncounterStage& stage) {
    Encounter* encounter = _encounter.Get();
    // The first stage is filled in directly, since no earlier stage has to be shown as complete;
    // sliding in is left to Show.
    if (encounter == nullptr || encounter->GetStageIndex(stage) == 0) {
        Fill(stage);
        return;
    }
    _anim.Kill();
    // The finished stage hides as a success, taking 0.25 + 0.5 + 0.6 = 1.35 s. Fill runs then,
    // while the panel is out, and after another 0.5 s the new stage slides in, done at 2.45 s.
    _anim = HideSequence(true, kStageSwitchDelay);
    const engine::Ref<EncounterStage> next(&stage);
    _anim.AppendCallback([this, next] {
        if (EncounterStage* s = next.Get()) Fill(*s);
    });
    _anim.AppendInterval(kStageSwitchDelay);
    AppendShow(_anim, 0.0f);
}

void UIEncounterObjectiveDisplay::Fill(const EncounterStage& stage) {
    engine::Transform* holder = _cellHolder.Get();
    if (holder != nullptr) Extensions::DestroyChildren(*holder);
    const Encounter* encounter = _encounter.Get();
    // Indexes start at zero and the title at one: index 1 of 3 gives "STAGE 2/3". With no
    // encounter set the title is "STAGE 1/1".
    const int index = encounter != nullptr ? encounter->GetStageIndex(stage) : 0;
    const int count = encounter != nullptr ? encounter->GetStageCount() : 1;
    if (engine::Text* title = _titleLabel.Get())
        title->SetText("STAGE " + std::to_string(index + 1) + "/" + std::to_string(count));
    engine::Template* cellTemplate = _cellTemplate.Get();
    if (cellTemplate == nullptr) return;
    for (EncounterObjective* objective : stage.GetStageObjectives()) {
        if (objective == nullptr) continue;
        engine::SceneObject* made = engine::Instantiate(*cellTemplate, holder);
        if (auto* cell = made != nullptr ? made->GetComponent<UIObjectiveCell>() : nullptr) cell->Setup(*objective);
    }
}

void UIEncounterObjectiveDisplay::Reflect(engine::TypeBuilder<UIEncounterObjectiveDisplay>& t) {
    t.Field("_titleLabel", &UIEncounterObjectiveDisplay::_titleLabel)
        .Field("_cellTemplate", &UIEncounterObjectiveDisplay::_cellTemplate)
        .Field("_cellHolder", &UIEncounterObjectiveDisplay::_cellHolder)
        .Field("_contentHolder", &UIEncounterObjectiveDisplay::_contentHolder)
        .Field("_checkmark", &UIEncounterObjectiveDisplay::_checkmark)
        .Field("_completeColor", &UIEncounterObjectiveDisplay::_completeColor)
        .Field("_failColor", &UIEncounterObjectiveDisplay::_failColor);
}

namespace {
const engine::TypeRegistrar<UIEncounterObjectiveDisplay> registrar("UIEncounterObjectiveDisplay");
}

}  // namespace vexa
