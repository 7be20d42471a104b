// `UIPlayerDisplay`: the portrait in the HUD corner: the selected skin or the evolution icon, a claim mark once an
// upgrade of the player's stat buildings has finished, and a spinning ring with the count while upgrades run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"

namespace vexa {

class BuildingAction;

class UIPlayerDisplay : public engine::Component {
public:
    // The ring never shows empty: no progress fills this much of it.
    static constexpr float kMinRingFill = 0.16f;

    // Once, by the HUD: watches the upgrade actions of the four stat buildings that exist now.
    void Init();
    void UpdateDisplay();
    SpriteRef GetPortraitSprite() const;
    // The mean progress of the running upgrades; 0 when none runs.
    float GetProgress() const;
    int Evo() const;

    void Update() override;
    void OnDestroy() override;

    const SpriteRef& portraitSprite() const { return _portraitSprite; }
    bool claimShown() const;
    bool progressShown() const;
    float ringFill() const;
    std::string countText() const;
    size_t watchedCount() const { return _actions.size(); }

    static void Reflect(engine::TypeBuilder<UIPlayerDisplay>& t);

private:
    void Watch(BuildingAction* action);
    void Unsubscribe();
    void OnActionStateChanged(BuildingAction*) { UpdateDisplay(); }

    engine::Ref<engine::Image> _portrait;
    engine::Ref<engine::SceneObject> _progress;
    engine::Ref<engine::Image> _progressIcon;
    engine::Ref<engine::RectTransform> _progressAnimationIcon;
    float _animationSpeed = 1.0f;  // degrees per second
    engine::Ref<engine::SceneObject> _claimIcon;
    engine::Ref<engine::SceneObject> _activeActionCount;
    engine::Ref<engine::Text> _activeActionCountText;

    SpriteRef _portraitSprite;
    std::vector<engine::Ref<BuildingAction>> _actions;
    std::vector<engine::Ref<BuildingAction>> _activeActions;
    bool _subscribed = false;
};

}  // namespace vexa
