// `UIQuestDisplay`: the HUD's quest banner, bound to the quest chain's events: it shows each quest as it starts,
// follows its progress, picks the requirement view for it and selects it on a tap.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class QuestBannerSubject;
class QuestProcessor;
class UIQuestAnimator;
class UIQuestProgressDisplay;
class UIQuestRequirementDisplay;
class UIQuestStatRequirementDisplay;

class UIQuestDisplay : public engine::Component {
public:
    // Once, by the HUD: with the quest chain's current quest.
    void Init();
    void Init(QuestProcessor* current);
    void OnQuestStarted(QuestProcessor* processor);
    void OnQuestProgressed(QuestProcessor* processor);
    void OnProgressDisplayActivated();
    void OnClick();
    void Show();
    void Hide();
    void SetupDisplays(const std::shared_ptr<QuestBannerSubject>& processor);

    void OnDestroy() override;

    UIQuestAnimator* animator() const { return _questAnimator.Get(); }
    UIQuestRequirementDisplay* requirementDisplay() const { return _requirementDisplay.Get(); }
    UIQuestProgressDisplay* progressDisplay() const { return _progressDisplay.Get(); }
    UIQuestStatRequirementDisplay* statRequirementDisplay() const { return _statRequirementDisplay.Get(); }

    static void Reflect(engine::TypeBuilder<UIQuestDisplay>& t);

private:
    static QuestProcessor* CurrentProcessor();
    void Unsubscribe();

    engine::Ref<UIQuestAnimator> _questAnimator;
    engine::Ref<UIQuestRequirementDisplay> _requirementDisplay;
    engine::Ref<UIQuestProgressDisplay> _progressDisplay;
    engine::Ref<UIQuestStatRequirementDisplay> _statRequirementDisplay;
    std::shared_ptr<QuestBannerSubject> _current;
    bool _subscribed = false;
};

}  // namespace vexa
