// A breakable that opens once the player has claimed a number of quests.
#pragma once

#include <string>

#include "game/core/world/BreakableObjectRequirement.h"

namespace vexa {

class QuestRequirement : public BreakableObjectRequirement {
public:
    QuestRequirement() = default;
    explicit QuestRequirement(int minQuestIndex) : _minQuestIndex(minQuestIndex) {}

    bool DisplayPopover() const override { return true; }
    bool IsRequirementMet() const override { return GetRequirementValue() <= 0; }
    // "COMPLETE ", the quests still to claim in yellow, " MORE QUESTS".
    std::string GetFeedbackString() const override;
    // Quests still to claim; zero or less once met.
    int GetRequirementValue() const override;

    static void Reflect(engine::TypeBuilder<QuestRequirement>& t);

private:
    int _minQuestIndex = 0;
    std::string _description;  // for the designers; nothing reads it
};

}  // namespace vexa
