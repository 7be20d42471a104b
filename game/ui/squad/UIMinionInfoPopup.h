// `UIMinionInfoPopup`: the facts of one minion type: name, size, description, favourites, the minion and its egg in
// 3D, and a ticker of fun facts scrolling through its viewport while the pop-up is up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/Popup.h"
#include "game/core/config/MinionFactsDatabase.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/AgentType.h"

namespace engine {
class Template;
}

namespace vexa {

class UIMinionInfoPopup : public Popup {
public:
    static constexpr const char* WeightFormat = "WEIGHT: {0} kg";
    static constexpr const char* LengthFormat = "LENGTH: {0} m";
    static constexpr const char* kModelLayer = "UI";

    void Init(AgentType agentType);
    void ChangeVexaVisuals(const engine::Template* visual, const engine::Template* egg);
    // Empty when the type has no fun fact.
    std::string GetRandomFunFact() const;

    void Hide(bool animate = false) override;
    void OnShown() override;
    void Update() override;

    const SpriteRef& favouriteFoodName() const { return _favouriteFoodName; }
    const SpriteRef& favouriteGhoulName() const { return _favouriteGhoulName; }
    engine::Transform* vexaContainer() const { return _vexaContainer.Get(); }
    engine::Transform* eggContainer() const { return _eggContainer.Get(); }
    engine::Text* scrollerText() const { return _scrollerText.Get(); }
    engine::RectTransform* scrollViewport() const { return _scrollViewport.Get(); }
    // The ticker's text edges in world x.
    float TickerLeft() const;
    float TickerRight() const;

    static void Reflect(engine::TypeBuilder<UIMinionInfoPopup>& t);

private:
    engine::Routine TickerRoutine();
    void StartTicker();
    void ResetTickerText();
    float TickerHalfWidth() const;

    engine::Ref<MinionFactsDatabase> _minionFactsData;
    engine::Ref<engine::Text> _vexaName;
    engine::Ref<engine::Text> _vexaWeight;
    engine::Ref<engine::Text> _vexaLength;
    engine::Ref<engine::Text> _vexaInfo;
    engine::Ref<engine::Transform> _vexaContainer;
    engine::Ref<engine::Transform> _eggContainer;
    engine::Ref<engine::Image> _favouriteFood;
    engine::Ref<engine::Image> _favouriteGhoul;
    engine::Ref<engine::RectTransform> _scrollViewport;
    engine::Ref<engine::Text> _scrollerText;
    float _scrollSpeed = 1.0f;
    std::vector<std::string> _funFacts;
    bool _isActive = false;
    // The ticker waits a frame to place a new fact; until then the old position means nothing.
    bool _placing = false;
    engine::RoutineHandle _ticker;
    SpriteRef _favouriteFoodName;
    SpriteRef _favouriteGhoulName;
};

}  // namespace vexa
