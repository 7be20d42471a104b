/*
 * Runs the countdown between a minion's death and its revival. OnAgentDied loads _progress with
 * the duration, Update drains it by the frame time, and CompleteRevival revives the minion once it
 * has run out, while ResetComponent ends it early. A positive _progress is what marks a revival as
 * running, and the raised events tell listeners about each stage.
 */
#include "game/actors/minions/MinionReviverComponent.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/bars/ProgressBar.h"
#include "game/core/remote/Remote.h"

namespace vexa {

MinionReviverComponent::MinionReviverComponent() : _duration(Remote::MinionRespawnTime()) {}

void MinionReviverComponent::Init(AIAgent& agent) {
    auto* minion = dynamic_cast<Minion*>(&agent);
    // Leaving before _minion is set keeps it null, which is what OnAgentDied tests to stay idle.
    if (minion == nullptr) return;
    _minion = engine::Ref<Minion>(minion);
    AgentComponent::Init(agent);
    if (ProgressBar* bar = _progressBar.Get()) bar->Init(this);
    ToggleReviveLoopVfx(false);
}

void MinionReviverComponent::OnAgentDied(Target&) {
    if (_minion.IsNull()) return;
    StartRevival();
}

void MinionReviverComponent::StartRevival() {
    ToggleReviveLoopVfx(true);
    _progress = _duration;
    Started.Raise();
}

void MinionReviverComponent::Update() {
    if (_progress <= 0.0f) return;
    _progress -= engine::Time::deltaTime();
    // With 0.02 left and a frame of 0.05, _progress is -0.03 here; GetProgress clamps that to a
    // full bar, and CompleteRevival then sets it to 0.
    Progress.Raise();
    if (_progress <= 0.0f) CompleteRevival();
}

void MinionReviverComponent::CompleteRevival() {
    if (engine::SceneObject* vfx = _reviveCompleteVfx.Get()) vfx->SetActive(true);
    // CompleteRevival may also be called with time still left. Without the flag, a ResetComponent
    // call made during the revival would then raise Canceled ahead of Completed.
    _completing = true;
    if (Minion* minion = _minion.Get()) minion->ReviveVexaAgent();
    _completing = false;
    ToggleReviveLoopVfx(false);
    _progress = 0.0f;
    Completed.Raise();
}

void MinionReviverComponent::ResetComponent() {
    if (_completing || _progress <= 0.0f) return;
    ToggleReviveLoopVfx(false);
    _progress = 0.0f;
    // Cut short: the bar goes away without the revival's own effect.
    Canceled.Raise();
}

void MinionReviverComponent::ToggleReviveLoopVfx(bool value) {
    if (engine::SceneObject* vfx = _reviveLoopingVfx.Get()) vfx->SetActive(value);
}

float MinionReviverComponent::GetProgress() const {
    if (_duration <= 0.0f) return _progress > 0.0f ? 0.0f : 1.0f;
    // With a duration of 10 and 2.5 left the bar stands at 0.75.
    return std::clamp(1.0f - _progress / _duration, 0.0f, 1.0f);
}

void MinionReviverComponent::Reflect(engine::TypeBuilder<MinionReviverComponent>& t) {
    t.Base<AgentComponent>()
        .Field("_progressBar", &MinionReviverComponent::_progressBar)
        .Field("_reviveCompleteVfx", &MinionReviverComponent::_reviveCompleteVfx)
        .Field("_reviveLoopingVfx", &MinionReviverComponent::_reviveLoopingVfx)
        .Method("StartRevival", &MinionReviverComponent::StartRevival)
        .Method("CompleteRevival", &MinionReviverComponent::CompleteRevival);
}

namespace {
const engine::TypeRegistrar<MinionReviverComponent> registrar("MinionReviverComponent");
}

}  // namespace vexa
