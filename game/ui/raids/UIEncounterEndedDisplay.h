// The HUD's result banner at an encounter's end: the raid's name with "COMPLETED!" or "FAILED!", the claws and
// ribbons, and the reward on success; it plays once and puts itself away.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace vexa {

class Encounter;
class SoundEffect;
class UIEncounterRewardDisplay;

class UIEncounterEndedDisplay : public engine::Component {
public:
    static constexpr const char* kCompletedText = "COMPLETED!";
    static constexpr const char* kFailedText = "FAILED!";

    void Awake() override;
    void OnDestroy() override;

    void Show(const Encounter& encounter, bool success);

    const engine::Sequence& Animation() const { return _anim; }

    static void Reflect(engine::TypeBuilder<UIEncounterEndedDisplay>& t);

private:
    void Animate();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _clawsImage;
    engine::Ref<engine::Image> _backgroundRibbonImage;
    engine::Ref<engine::Image> _feedbackRibbonImage;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<SoundEffect> _showSound;
    engine::Ref<UIEncounterRewardDisplay> _rewardDisplay;
    engine::Sequence _anim;
    bool _showing = false;
};

}  // namespace vexa
