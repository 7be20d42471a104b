// The hunt's result panel: victory or ended, what the hunt brought in (a cell per currency, in the tally's order), and
// the buttons to leave for the base or stay. The loot is the hunt manager's own tally, read each time the panel is set
// up; its parts pop in one after another with a sound of victory or of the end.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Panel.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
class Animator;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace vexa {

class SoundEffect;

class UIHuntCompletePanel : public Panel {
public:
    // The hunts' own currencies, which camps drop double.
    static bool IsBoosted(CurrencyType type);

    void Setup(const std::map<CurrencyType, int>& collectedLoot, bool completed, bool canStayInHunt);
    void OnLeave();
    void OnStay();

    bool completed() const { return _completed; }
    bool canStay() const { return _canStay; }
    // The sound this showing plays as its parts start to pop in.
    SoundEffect* showSound() const { return _showSound.Get(); }
    // The currency bar over the panel: the default bar, drawn in the panel's order.
    std::shared_ptr<const ICurrenciesSettings> GetCurrenciesSettings() const override;

    static void Reflect(engine::TypeBuilder<UIHuntCompletePanel>& t);

private:
    void PlayShowAnimation();

    engine::Ref<engine::SceneObject> _ribbonVictory;
    engine::Ref<engine::SceneObject> _ribbonEnded;
    engine::Ref<engine::SceneObject> _stayButton;
    engine::Ref<engine::Template> _cellTemplate;
    engine::Ref<engine::Transform> _cellHolder;
    engine::Ref<engine::Transform> _buttonsLayout;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Transform>> _showAnimationList;
    engine::Ref<SoundEffect> _showSoundVictory;
    engine::Ref<SoundEffect> _showSoundIncomplete;
    engine::Ref<SoundEffect> _showSound;
    bool _completed = false;
    bool _canStay = false;
};

}  // namespace vexa
