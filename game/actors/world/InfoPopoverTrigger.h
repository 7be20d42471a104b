// A volume that shows an info bubble while the player stands in it, present in the world only between the claims
// of its show quest and its hide quest.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Sprite.h"

namespace vexa {

class QuestProcessor;

class InfoPopoverTrigger : public engine::Component {
public:
    void Awake() override;
    // Called by the level once, after the scene has loaded.
    void Init();
    bool CanShow() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

    bool playerInTrigger() const { return _playerInTrigger; }

    static void Reflect(engine::TypeBuilder<InfoPopoverTrigger>& t);

private:
    void OnQuestClaimed(QuestProcessor* processor);
    void HidePopover();

    engine::Ref<engine::Sprite> _icon;
    std::string _title;
    std::string _description;
    engine::Vector3 _uiWorldOffset{0.0f};
    std::string _showAfterQuestId;
    std::string _hideAfterQuestId;
    bool _dontHideAfterQuest = false;
    bool _playerInTrigger = false;
};

}  // namespace vexa
