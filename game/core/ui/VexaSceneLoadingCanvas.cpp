/*
 * Animates the loading screen on unscaled frame time, with one timer stepping the icon's frames
 * and a second value moving the drawn progress toward the reported one. SetProgress only stores
 * the target; Update moves and draws, so a report becomes visible over the frames that follow.
 * OnEnable measures the icon's track and starts the progress again from 0.
 */
#include "game/core/ui/VexaSceneLoadingCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/RectTransform.h"

namespace vexa {
namespace {

// Lands exactly on the target once it is within reach, so the value never overshoots or trembles
// around it. With a step of 0.03 toward 0.5, 0.2 becomes 0.23 and 0.49 becomes 0.5. It also works
// downwards.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void VexaSceneLoadingCanvas::OnEnable() {
    // Stays 0 when the icon or its parent's rectangle is missing, which keeps the icon's x at 0
    // for any progress from 0 up.
    _maxWidth = 0.0f;
    if (engine::Image* icon = _vexa.Get()) {
        if (engine::RectTransform* area = engine::RectTransform::Of(icon->transform().parent())) {
            _maxWidth = area->rect().width;
        }
    }
    _targetTravelProgress = 0.0f;
    _travelProgress = 0.0f;
    _index = 0;
    if (_swapper.OptionsCount() > 0) _swapper.Swap(_index);
    DrawProgress(0.0f);
}

void VexaSceneLoadingCanvas::Update() {
    // The screen shows while loads hold the game, paused or not.
    const float dt = engine::Time::unscaledDeltaTime();
    const int frames = _swapper.OptionsCount();
    _swapProgress += dt;
    // Advances one frame at most per update and keeps only the remainder: with a delay of 0.1, an
    // accumulated 0.35 moves one frame on and leaves 0.05.
    if (_swapProgress >= _swapDelay) {
        // A delay of 0 would divide by zero: it then shows a new frame every frame.
        _swapProgress = _swapDelay > 0.0f ? std::fmod(_swapProgress, _swapDelay) : 0.0f;
        // Without frames there is nothing to wrap around and nothing to show.
        if (frames > 0) {
            _index = (_index + 1) % frames;
            _swapper.Swap(_index);
        }
    }
    // Scaled by the frame time, so the pace does not depend on the frame rate: a jump from 0 to 1
    // takes half a second to draw.
    _travelProgress = MoveTowards(_travelProgress, _targetTravelProgress, kTravelSpeed * dt);
    DrawProgress(_travelProgress);
}

void VexaSceneLoadingCanvas::DrawProgress(float progress) {
    if (engine::Image* bar = _progressImg.Get()) bar->SetFillAmount(progress);
    if (engine::Image* icon = _vexa.Get()) {
        if (engine::RectTransform* rect = engine::RectTransform::Of(icon->transform())) {
            // Reads the current position first so that only x changes and the icon keeps its
            // height.
            engine::Vector2 position = rect->anchoredPosition();
            position.x = GetXPositionFromProgress(progress);
            rect->SetAnchoredPosition(position);
        }
    }
}

float VexaSceneLoadingCanvas::GetXPositionFromProgress(float progress) const {
    // On a track 500 wide, progress 0.5 gives 250, while 0.95 would give 475 and is held at 450.
    return std::min(_maxWidth * progress, _maxWidth * kIconStop);
}

void VexaSceneLoadingCanvas::SetProgress(float progress) {
    _targetTravelProgress = progress;
}

void VexaSceneLoadingCanvas::SetLoadingScreenVisual(int visual) {
    for (size_t i = 0; i < _illustrations.size(); ++i) {
        if (engine::SceneObject* illustration = _illustrations[i].Get()) {
            illustration->SetActive(static_cast<int>(i) == visual);
        }
    }
}

void VexaSceneLoadingCanvas::UpdateBuildVersionLabel(const std::string& version) {
    if (engine::Text* label = _buildVersionLabel.Get()) label->SetText("v" + version);
}

void VexaSceneLoadingCanvas::Reflect(engine::TypeBuilder<VexaSceneLoadingCanvas>& t) {
    t.Field("_supportButton", &VexaSceneLoadingCanvas::_supportButton)
        .Field("_buildVersionLabel", &VexaSceneLoadingCanvas::_buildVersionLabel)
        .Field("_illustrations", &VexaSceneLoadingCanvas::_illustrations)
        .Field("_vexa", &VexaSceneLoadingCanvas::_vexa)
        .Field("_swapper", &VexaSceneLoadingCanvas::_swapper)
        .Field("_progressImg", &VexaSceneLoadingCanvas::_progressImg)
        .Field("_swapDelay", &VexaSceneLoadingCanvas::_swapDelay);
}

namespace {
const engine::TypeRegistrar<VexaSceneLoadingCanvas> registrar("VexaSceneLoadingCanvas");
}

}  // namespace vexa
