/*
 * Feeds the current AI power into quest progress, once when built and again on each gain event.
 * The text and fraction bypass the stored progress and ask the calculator directly, so they show
 * the power as it is at the time of the call.
 */
#include "game/progression/quests/processors/ReachAiPowerQuestProcessor.h"

#include "game/actors/player/Player.h"
#include "game/core/config/AiPowerCalculator.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

ReachAiPowerQuestProcessor::ReachAiPowerQuestProcessor(const ReachAiPowerQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save) {
    SetProgress(AiPowerCalculator::GetCurrentAiPower(), true);
    Player::AiPowerGained.Add(this, &ReachAiPowerQuestProcessor::OnGained);
}

void ReachAiPowerQuestProcessor::Dispose() {
    Player::AiPowerGained.Remove(this, &ReachAiPowerQuestProcessor::OnGained);
}

std::string ReachAiPowerQuestProcessor::GetProgressStr() const {
    return Fraction(AiPowerCalculator::GetCurrentAiPower(), Quest().Requirement());
}

float ReachAiPowerQuestProcessor::GetProgress() const {
    // A requirement of zero or less counts as met, which also keeps the division below from
    // dividing by zero.
    if (Quest().Requirement() <= 0) return 1.0f;
    // Dividing as double keeps the fraction: 30 of 120 gives 0.25, while 150 of 120 gives 1.25 and
    // is clamped to 1.
    return Clamp01(static_cast<double>(AiPowerCalculator::GetCurrentAiPower()) / Quest().Requirement());
}

engine::Transform* ReachAiPowerQuestProcessor::GetTarget() const {
    Building* altar = BuildingManager::GetBuilding(BuildingType::AiAltar);
    return altar != nullptr ? &altar->transform() : nullptr;
}

void ReachAiPowerQuestProcessor::OnGained() {
    SetProgress(AiPowerCalculator::GetCurrentAiPower(), true);
}

}  // namespace vexa
