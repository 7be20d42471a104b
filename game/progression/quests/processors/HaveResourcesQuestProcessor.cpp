/*
 * Feeds currency changes into the quest progress in one of two modes chosen by the quest's config.
 * One adds each gain to the progress so far, the other copies the current balance whenever a gain
 * is reported.
 */
#include "game/progression/quests/processors/HaveResourcesQuestProcessor.h"

#include "engine/core/Saturating.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/CurrencySources.h"

namespace vexa {

HaveResourcesQuestProcessor::HaveResourcesQuestProcessor(const HaveResourcesQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save), _resource(quest) {
    // In the pickup mode the progress is left as it stands, since the balance already owned must
    // not count.
    if (!_resource.onlyCountNewPickups) SetProgress(Currencies::Get(_resource.Type()), false);
    Currencies::CurrencyModified.Add(this, &HaveResourcesQuestProcessor::OnCurrenciesModified);
}

void HaveResourcesQuestProcessor::Dispose() {
    Currencies::CurrencyModified.Remove(this, &HaveResourcesQuestProcessor::OnCurrenciesModified);
}

engine::Transform* HaveResourcesQuestProcessor::GetTarget() const {
    return CurrencySources::GetClosestCurrencySourceTransform(_resource.Type());
}

void HaveResourcesQuestProcessor::OnCurrenciesModified(CurrencyType type, int delta) {
    if (delta < 0 || type != _resource.Type()) return;
    if (_resource.onlyCountNewPickups) {
        // The sum is made in long long because int could overflow: 2147483647 + 1 is still
        // 2147483648 there before it is narrowed.
        SetProgress(engine::Saturating::Narrow<int>(static_cast<long long>(Progress()) + delta), true);
    } else {
        SetProgress(Currencies::Get(_resource.Type()), true);
    }
}

}  // namespace vexa
