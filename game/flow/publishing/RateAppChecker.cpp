#include "game/flow/publishing/RateAppChecker.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/UIManager.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GeneralSave.h"
#include "game/core/services/The.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/popups/UIRateUsPopup.h"

namespace vexa {

void RateAppChecker::Init(GeneralSave& generalSave) {
    _generalSave = generalSave;
    // A second game start in the same run must not listen twice.
    Unsubscribe();
    if (generalSave.AppRated()) return;
    QuestManager::QuestClaimed.Add(this, &RateAppChecker::OnQuestClaimed);
}

void RateAppChecker::OnDestroy() {
    Unsubscribe();
}

void RateAppChecker::OnQuestClaimed(QuestProcessor*) {
    ILevelServices* level = The::TryLevelServices();
    QuestManager* quests = level != nullptr ? level->QuestManager() : nullptr;
    if (quests == nullptr) {
        engine::Log::WarningOnce("RateAppChecker.noQuestManager",
                                 "RateAppChecker: a quest was claimed but the level has no quest manager to count "
                                 "claims; the rate prompt waits for a later claim.",
                                 this);
        return;
    }
    if (quests->ClaimedQuestsCount() >= Remote::RateUsAfterQuestIndex()) ShowRateUs();
}

void RateAppChecker::ShowRateUs() {
    GeneralSave* general = _generalSave.Get();
    // A store that no longer holds the record: nothing could remember the offer, so none is made.
    if (general == nullptr || general->AppRated()) {
        Unsubscribe();
        return;
    }
    UIManager* ui = The::TryUIManager();
    if (ui == nullptr) {
        // Nothing could show it: keep the offer for a later claim rather than spend it.
        engine::Log::Warning(
            "RateAppChecker: no interface manager to show the rate prompt; it waits for a later claim.");
        return;
    }
    // Marked before it shows, so it is never offered twice; the record is stored with the next save.
    general->SetAppRated();
    ui->ShowPopup<UIRateUsPopup>();
}

void RateAppChecker::Unsubscribe() {
    QuestManager::QuestClaimed.Remove(this, &RateAppChecker::OnQuestClaimed);
}

void RateAppChecker::Reflect(engine::TypeBuilder<RateAppChecker>&) {}

namespace {
const engine::TypeRegistrar<RateAppChecker> registrar("RateAppChecker");
}

}  // namespace vexa
