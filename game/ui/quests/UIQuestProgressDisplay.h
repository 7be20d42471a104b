// `UIQuestProgressDisplay`: the running timer of a construction quest's building work; it tells the banner when it
// shows, so the resource view makes way.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"

namespace vexa {

class BuildingAction;
class QuestBannerSubject;

class UIQuestProgressDisplay : public engine::Component {
public:
    engine::Event<> Activated;

    void SetupForQuest(const QuestBannerSubject* quest);

    void Update() override;
    void OnDestroy() override;

    BuildingAction* provider() const { return _progressProvider.Get(); }
    const SpriteRef& iconName() const { return _iconName; }
    std::string timeText() const;
    std::string progressText() const;

    static void Reflect(engine::TypeBuilder<UIQuestProgressDisplay>& t);

private:
    void Unsubscribe();
    void OnProgressStarted();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<engine::Text> _timeLabel;
    engine::Ref<engine::Text> _progressLabel;
    engine::Ref<BuildingAction> _progressProvider;
    SpriteRef _iconName;
    bool _subscribed = false;
};

}  // namespace vexa
