/*
 * Measures progress as the authored quest count minus the claimed quests in the quest save, and
 * builds the feedback text from that same difference.
 */
#include "game/core/world/QuestRequirement.h"

#include "engine/core/Saturating.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "framework/utils/Extensions.h"
#include "game/core/save/QuestSave.h"

namespace vexa {

int QuestRequirement::GetRequirementValue() const {
    // The claimed quests as the quest manager counts them: the saved claimed list.
    const QuestSave* quests = Save::Instance().GetData<QuestSave>();
    // With no quest save nothing counts as claimed, so the full _minQuestIndex remains.
    const long long claimed = quests != nullptr ? static_cast<long long>(quests->ClaimedQuests().size()) : 0;
    // With a minimum of 5 and 7 claimed this gives -2, which still counts as met.
    return engine::Saturating::Narrow<int>(static_cast<long long>(_minQuestIndex) - claimed);
}

std::string QuestRequirement::GetFeedbackString() const {
    return "COMPLETE " + Extensions::AddColor(std::to_string(GetRequirementValue()), "yellow") + " MORE QUESTS";
}

void QuestRequirement::Reflect(engine::TypeBuilder<QuestRequirement>& t) {
    t.Base<BreakableObjectRequirement>()
        .Field("_minQuestIndex", &QuestRequirement::_minQuestIndex)
        .Field("_description", &QuestRequirement::_description);
}

namespace {
const engine::TypeRegistrar<QuestRequirement> registrar("QuestRequirement");
}

}  // namespace vexa
