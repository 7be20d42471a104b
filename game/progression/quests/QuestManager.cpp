#include "game/progression/quests/QuestManager.h"

#include "engine/core/Saturating.h"

#include <algorithm>
#include <climits>

#include "engine/core/ProcessState.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/QuestsDatabase.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/QuestSave.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<QuestManager> registrar("QuestManager");
const engine::ProcessReset reset{[] { QuestManager::ResetForTests(); }};
}  // namespace

engine::Event<QuestProcessor*>& QuestManager::QuestStarted = QuestEvents::QuestStarted;
engine::Event<QuestProcessor*>& QuestManager::QuestProgressed = QuestEvents::QuestProgressed;
engine::Event<QuestProcessor*>& QuestManager::QuestClaimed = QuestEvents::QuestClaimed;

void QuestManager::Init(vexa::Player* player, QuestSave& save) {
    _player = player;
    _questSave = save;
    ClaimExpiredQuests();
}

void QuestManager::ClaimExpiredQuests() {
    const QuestsDatabase* chain = Chain();
    QuestSave* save = _questSave.Get();
    if (chain == nullptr || save == nullptr) return;
    const int highest = HighestClaimedQuestIndex(*save);
    const auto& quests = chain->Quests();
    // A quest at or after the highest claimed one may still be played, so it never expires.
    for (int i = 0; i < highest && i < static_cast<int>(quests.size()); ++i) {
        const Quest& quest = *quests[static_cast<size_t>(i)];
        if (quest.CanExpire() && !save->IsQuestClaimed(quest.Id())) save->ClaimQuest(quest.Id());
    }
}

bool QuestManager::IsQuestClaimed(const std::string& questId) const {
    const QuestSave* save = _questSave.Get();
    return save != nullptr && save->IsQuestClaimed(questId);
}

int QuestManager::ClaimedQuestsCount() const {
    const QuestSave* save = _questSave.Get();
    return save != nullptr ? static_cast<int>(save->ClaimedQuests().size()) : 0;
}

int QuestManager::QuestsRemainingUntilQuestIndex(int referenceQuestIndex) const {
    // In 64 bits: a reference index near the int limits must not overflow.
    const long long remaining = static_cast<long long>(referenceQuestIndex) - ClaimedQuestsCount();
    return engine::Saturating::Narrow<int>(remaining);
}

int QuestManager::HighestClaimedQuestIndex(const QuestSave& questSave) {
    const QuestsDatabase* chain = Chain();
    if (chain == nullptr) return -1;
    const auto& quests = chain->Quests();
    for (int i = static_cast<int>(quests.size()) - 1; i >= 0; --i) {
        if (questSave.IsQuestClaimed(quests[static_cast<size_t>(i)]->Id())) return i;
    }
    return -1;
}

std::optional<std::string> QuestManager::GetFirstNotCompletedQuestId() const {
    const QuestsDatabase* chain = Chain();
    const QuestSave* save = _questSave.Get();
    if (chain == nullptr || save == nullptr) return std::nullopt;
    for (const auto& quest : chain->Quests()) {
        if (!save->IsQuestClaimed(quest->Id())) return quest->Id();
    }
    return std::nullopt;
}

const QuestsDatabase* QuestManager::Chain() {
    GameResources* resources = The::TryResources();
    return resources != nullptr ? resources->QuestsDatabase() : nullptr;
}

void QuestManager::ResetForTests() {
    QuestEvents::ResetForTests();
}

void QuestManager::Reflect(engine::TypeBuilder<QuestManager>&) {}

}  // namespace vexa
