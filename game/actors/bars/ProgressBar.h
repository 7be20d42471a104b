// `ProgressBar`: a world-space bar over a timed process (an action, a revival, an egg spawn): a fill and an optional
// seconds counter, faded in when the process starts and out when it ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace vexa {

class IProgressProvider;

class ProgressBar : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.15f;

    // Shows `provider`'s process from now on; its canvas stays off when the provider says its progress is not shown.
    // A destroyed provider (or one that is not an engine object) reads as none.
    void Init(IProgressProvider* provider);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<ProgressBar>& t);

private:
    void Subscribe();
    void Unsubscribe();
    void OnStarted();
    void OnProgress();
    void OnEnded();
    void FadeTo(float alpha);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _fillBar;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<IProgressProvider> _progressProvider;
    engine::Subscription _started;
    engine::Subscription _progress;
    engine::Subscription _completed;
    engine::Subscription _canceled;
};

}  // namespace vexa
