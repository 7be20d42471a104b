// `UIQuestAnimator`: the quest banner's view: icon, upper-cased description, the progress bar moving toward the
// quest's progress, the enter animation of a new quest, and once the quest is complete the completion and hide
// animations, at whose end the quest is claimed.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"

namespace vexa {

class QuestBannerSubject;

class UIQuestAnimator : public engine::Component {
public:
    // Units of progress a second the bar moves.
    static constexpr float kBarSpeed = 2.0f;
    static constexpr float kEnterDelay = 0.25f;
    static constexpr float kHideDelay = 0.25f;

    bool IsAnimating() const { return _enterAnimation.IsActive() || _exitAnimation.IsActive(); }
    void Init(std::shared_ptr<QuestBannerSubject> processor);
    void SetupNew(std::shared_ptr<QuestBannerSubject> processor);
    void ShowNextQuest();
    void SetupStaticInfo();
    void UpdateProgress(const QuestBannerSubject* processor, bool instant);
    void Show();
    void Hide();
    void CheckCompletion();

    void Update() override;
    void OnDestroy() override;

    QuestBannerSubject* processor() const { return _processor.get(); }
    float progressValueCurrent() const { return _progressValueCurrent; }
    float progressTargetValue() const { return _progressTargetValue; }
    const SpriteRef& iconName() const { return _iconName; }
    std::string descriptionText() const;
    std::string progressText() const;
    float barFill() const;
    bool bodyShown() const;

    static void Reflect(engine::TypeBuilder<UIQuestAnimator>& t);

private:
    void RedrawBar();
    engine::Sequence CreateEnterAnimation();
    engine::Sequence CreateCompletionAnimation();
    engine::Sequence CreateHideAnimation();
    void SetBodyShown(bool shown);
    void OnExitCompleted();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::RectTransform> _questProgressRect;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _checkmark;
    SpriteRef _defaultIcon;
    engine::Ref<engine::Image> _background;
    engine::Color _progressingQuestColor = engine::Color::White();
    engine::Color _completedQuestColor = engine::Color::White();

    SpriteRef _iconName;
    float _progressValueCurrent = 0.0f;
    float _progressTargetValue = 0.0f;
    engine::Sequence _enterAnimation;
    engine::Sequence _exitAnimation;
    std::shared_ptr<QuestBannerSubject> _processor;
    // The quest already sent to be claimed: the banner asks for each claim once.
    QuestBannerSubject* _claimed = nullptr;
};

}  // namespace vexa
