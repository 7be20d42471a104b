// The HUD's stage panel while an encounter runs: "STAGE n/m" and one row per objective of the current stage. It
// slides in, turns to the complete or fail colour and slides out, and switches to each next stage by itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Image;
class RectTransform;
class Template;
class Text;
class Transform;
}  // namespace engine

namespace vexa {

class Encounter;
class EncounterStage;

class UIEncounterObjectiveDisplay : public engine::Component {
public:
    static constexpr const char* kTitleFormat = "STAGE {0}/{1}";
    static constexpr float kMoveDuration = 0.6f;
    static constexpr float kColorDuration = 0.25f;
    static constexpr float kShowDelay = 1.5f;
    static constexpr float kStageSwitchDelay = 0.5f;
    static constexpr float kSuccessHideDelay = 2.0f;
    static constexpr float kFailHideDelay = 1.0f;

    void Awake() override;
    void OnDestroy() override;

    // Keeps the encounter and slides in after a while.
    void Show(Encounter& encounter);
    void SetEncounter(Encounter* encounter);
    void Hide(bool success);
    void AnimateShow(float delay);
    void AnimateHide(bool success, float delay);

    Encounter* CurrentEncounter() const { return _encounter.Get(); }
    const engine::Sequence& Animation() const { return _anim; }

    static void Reflect(engine::TypeBuilder<UIEncounterObjectiveDisplay>& t);

private:
    void OnStageStarted(EncounterStage& stage);
    void Fill(const EncounterStage& stage);
    void AppendMove(engine::Sequence& sequence, float fromY, float toY, engine::Ease ease);
    void AppendShow(engine::Sequence& sequence, float delay);
    engine::Sequence HideSequence(bool success, float delay);

    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Template> _cellTemplate;
    engine::Ref<engine::Transform> _cellHolder;
    engine::Ref<engine::Image> _contentHolder;
    engine::Ref<engine::Image> _checkmark;
    engine::Color _completeColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _failColor{1.0f, 1.0f, 1.0f, 1.0f};

    engine::RectTransform* _rect = nullptr;
    float _anchorPosY = 0.0f;
    float _height = 0.0f;
    engine::Color _originalBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<Encounter> _encounter;
    engine::Sequence _anim;
    bool _subscribed = false;
};

}  // namespace vexa
