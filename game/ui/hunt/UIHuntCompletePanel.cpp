/*
 * Fills and animates the panel shown when a hunt ends. Setup does the whole job in one call: it
 * stores the outcome, picks the ribbon and sound, rebuilds the loot cells and then starts the
 * entrance. The two button handlers close the panel, and leaving also tells the hunt manager.
 */
#include "game/ui/hunt/UIHuntCompletePanel.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoreServices.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/Extensions.h"
#include "game/core/currencies/CurrenciesSettings.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/ui/hunt/UIHuntLootCell.h"

namespace vexa {

// The result is passed to the loot cell as a flag; it does not change the amount shown.
bool UIHuntCompletePanel::IsBoosted(CurrencyType type) {
    return type == CurrencyType::Meat || type == CurrencyType::Mutagen || type == CurrencyType::Seeds ||
           type == CurrencyType::ChipEmpty;
}

void UIHuntCompletePanel::Setup(const std::map<CurrencyType, int>& collectedLoot, bool completed, bool canStayInHunt) {
    _completed = completed;
    _canStay = canStayInHunt;
    if (engine::SceneObject* ribbon = _ribbonVictory.Get()) ribbon->SetActive(completed);
    if (engine::SceneObject* ribbon = _ribbonEnded.Get()) ribbon->SetActive(!completed);
    // Must be chosen before PlayShowAnimation, which plays whatever _showSound holds at that
    // moment.
    _showSound = completed ? _showSoundVictory : _showSoundIncomplete;
    if (engine::SceneObject* stay = _stayButton.Get()) stay->SetActive(canStayInHunt);
    if (UIManager* ui = CoreServices::TryUIManager()) ui->HideAllPopups();
    if (engine::Animator* animator = _animator.Get(); animator != nullptr && completed) animator->SetTrigger("Victory");
    engine::Transform* holder = _cellHolder.Get();
    engine::Template* cellTemplate = _cellTemplate.Get();
    // Cells of an earlier showing are removed first, so a second Setup does not add its loot to
    // the old list. This happens even when there is no template to build new ones from.
    if (holder != nullptr) Extensions::DestroyChildren(*holder);
    if (holder != nullptr && cellTemplate != nullptr) {
        // The map is walked in ascending CurrencyType order, and an entry gets a cell whatever its
        // amount, zero included.
        for (const auto& [type, amount] : collectedLoot) {
            engine::SceneObject* made = engine::Instantiate(*cellTemplate, holder);
            if (auto* cell = made != nullptr ? made->GetComponent<UIHuntLootCell>() : nullptr)
                cell->Setup(type, amount, IsBoosted(type));
        }
    }
    PlayShowAnimation();
}

// The listed parts pop in one after another, the buttons last; the sound follows the set-up at once.
void UIHuntCompletePanel::PlayShowAnimation() {
    constexpr float kPopDuration = 0.35f;
    constexpr float kStepDelay = 0.075f;
    constexpr float kButtonsDelayPerPart = 0.08f;
    engine::Sequence s = engine::Tweens::NewSequence();
    int index = 0;
    for (const engine::Ref<engine::Transform>& ref : _showAnimationList) {
        engine::Transform* part = ref.Get();
        if (part == nullptr) {
            // An empty slot still uses up its index, so the delays of the parts after it do not
            // depend on whether it is filled.
            ++index;
            continue;
        }
        // Shrunk right away and not when its tween begins; otherwise the part would stand at full
        // size until its turn came.
        part->SetLocalScale(engine::Vector3(0.0001f));
        engine::Tweens::Kill(part);
        // The delay grows with the position in the list: index 0 has none, index 2 has 2 * 0.075 =
        // 0.15 s. Since the tweens are appended, each one also comes after those before it in the
        // sequence.
        s.Append(engine::TransformTweens::Scale(*part, 1.0f, kPopDuration)
                     .SetEase(engine::Ease::OutBack)
                     .SetDelay(static_cast<float>(index) * kStepDelay));
        ++index;
    }
    if (engine::Transform* buttons = _buttonsLayout.Get()) {
        buttons->SetLocalScale(engine::Vector3(0.0001f));
        engine::Tweens::Kill(buttons);
        // The delay depends on the length of the list, empty slots included: with 5 entries it is
        // 5 * 0.08 = 0.4 s.
        s.Append(engine::TransformTweens::Scale(*buttons, 1.0f, kPopDuration)
                     .SetEase(engine::Ease::OutBack)
                     .SetDelay(static_cast<float>(_showAnimationList.size()) * kButtonsDelayPerPart));
    }
    s.SetTarget(this);
    if (SoundEffect* sound = _showSound.Get()) SoundEffect::Play2D(sound, this);
}

std::shared_ptr<const ICurrenciesSettings> UIHuntCompletePanel::GetCurrenciesSettings() const {
    return CurrenciesSettings::defaultSetting().OverrideSorting(0);
}

// The hunt manager may be absent, for instance when there are no level services; the panel closes
// all the same.
void UIHuntCompletePanel::OnLeave() {
    ILevelServices* level = The::TryLevelServices();
    if (HuntManager* hunts = level != nullptr ? level->HuntManager() : nullptr) hunts->LeaveHunt();
    Hide(false);
}

// Only closes the panel and leaves the hunt manager untouched.
void UIHuntCompletePanel::OnStay() {
    Hide(false);
}

void UIHuntCompletePanel::Reflect(engine::TypeBuilder<UIHuntCompletePanel>& t) {
    // The two sound keys have no leading underscore although their members do; the strings are the
    // names the fields are registered under, so they have to be kept as they are. _showSound is
    // not registered because Setup derives it.
    t.Base<Panel>()
        .Field("_ribbonVictory", &UIHuntCompletePanel::_ribbonVictory)
        .Field("_ribbonEnded", &UIHuntCompletePanel::_ribbonEnded)
        .Field("_stayButton", &UIHuntCompletePanel::_stayButton)
        .Field("_cellTemplate", &UIHuntCompletePanel::_cellTemplate)
        .Field("_cellHolder", &UIHuntCompletePanel::_cellHolder)
        .Field("_buttonsLayout", &UIHuntCompletePanel::_buttonsLayout)
        .Field("_animator", &UIHuntCompletePanel::_animator)
        .Field("_showAnimationList", &UIHuntCompletePanel::_showAnimationList)
        .Field("showSoundVictory", &UIHuntCompletePanel::_showSoundVictory)
        .Field("showSoundIncomplete", &UIHuntCompletePanel::_showSoundIncomplete);
    t.Method("OnLeave", &UIHuntCompletePanel::OnLeave).Method("OnStay", &UIHuntCompletePanel::OnStay);
}

namespace {
const engine::TypeRegistrar<UIHuntCompletePanel> registrar("UIHuntCompletePanel");
}

}  // namespace vexa
