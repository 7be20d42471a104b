/*
 * Compares the two sides of a save conflict and passes the player's pick on to the payload's
 * callbacks. Construct stores the payload, fills both sections from its records and then marks the
 * recommended one. While the pop-up is enabled it listens to both sections, and a pick travels
 * from the section's event through ProceedSaveSection to the matching callback.
 */
#include "game/ui/popups/cloudsave/UICloudSaveDataConflictPopUp.h"

#include <utility>

#include "backend/cloudsave/TimeExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/save/GeneralSave.h"
#include "game/core/save/QuestSave.h"
#include "game/progression/quests/QuestManager.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UICloudSaveDataConflictPopUp> registrar("UICloudSaveDataConflictPopUp");
}

void UICloudSaveDataConflictPopUp::Reflect(engine::TypeBuilder<UICloudSaveDataConflictPopUp>& t) {
    t.Base<Popup>()
        .Field("_localSection", &UICloudSaveDataConflictPopUp::_localSection)
        .Field("_cloudSection", &UICloudSaveDataConflictPopUp::_cloudSection);
}

void UICloudSaveDataConflictPopUp::SetSections(UICloudSaveDataConflictSaveSection* local,
                                               UICloudSaveDataConflictSaveSection* cloud) {
    _localSection = local;
    _cloudSection = cloud;
}

// Any value other than Cloud counts as local, the same split that GetSave and ProceedSaveSection
// use.
UICloudSaveDataConflictSaveSection* UICloudSaveDataConflictPopUp::Section(SaveType saveType) const {
    return saveType == SaveType::Cloud ? _cloudSection.Get() : _localSection.Get();
}

void UICloudSaveDataConflictPopUp::Construct(std::shared_ptr<const CloudDataConflictPayload> payload,
                                             QuestManager* /*questManager*/) {
    // Must come first: ConfigureSection and the progress lambda read the saves through payload_.
    payload_ = std::move(payload);
    ConfigureSection(SaveType::Local);
    ConfigureSection(SaveType::Cloud);
    // The quest chain's positions come from the manager's database, which it reads statically.
    const auto progress = [this](SaveType side) {
        // A side without one of the records keeps that field's default, so it can still be
        // compared.
        SaveSideProgress result;
        if (const QuestSave* quests = GetSave<QuestSave>(side))
            result.highestClaimedQuestIndex = QuestManager::HighestClaimedQuestIndex(*quests);
        if (const GeneralSave* general = GetSave<GeneralSave>(side)) result.playTimeSeconds = general->PlayTime();
        return result;
    };
    const std::optional<SaveType> recommended = RecommendedSide(progress(SaveType::Local), progress(SaveType::Cloud));
    for (SaveType side : {SaveType::Local, SaveType::Cloud}) {
        // An empty recommendation equals neither side, so both plates are then hidden.
        if (UICloudSaveDataConflictSaveSection* section = Section(side)) section->SetRecommended(recommended == side);
    }
}

void UICloudSaveDataConflictPopUp::ConfigureSection(SaveType saveType) {
    UICloudSaveDataConflictSaveSection* section = Section(saveType);
    if (section == nullptr) return;
    const QuestSave* quests = GetSave<QuestSave>(saveType);
    const GeneralSave* general = GetSave<GeneralSave>(saveType);
    // The number shown is how many quests were claimed, while the recommendation goes by the
    // highest claimed index. A missing record shows as 0 quests or a play time of 0 seconds.
    const int claimed = quests != nullptr ? static_cast<int>(quests->ClaimedQuests().size()) : 0;
    const std::int64_t playTime = general != nullptr ? general->PlayTime() : 0;
    // The last argument hides the plate for now; Construct shows it once both sides have been
    // compared. Calling this method alone therefore clears the recommendation.
    section->ConfigureSection(saveType, claimed, TimeExtensions::SecondsToFormattedTime(playTime, false, true), false);
}

void UICloudSaveDataConflictPopUp::ProceedSaveSection(SaveType saveType) {
    if (!payload_) return;
    // Only a reference into the payload, so the next line copies the callback before running it: a
    // callback that leads to a new Construct may release the payload that owns it.
    const std::function<void()>& pick = saveType == SaveType::Cloud ? payload_->OnCloudClick : payload_->OnLocalClick;
    if (const auto run = pick) run();
}

// The side comes from the event, so it is the type the section was configured with that decides
// the pick, not which of the two was subscribed to.
void UICloudSaveDataConflictPopUp::OnEnable() {
    if (UICloudSaveDataConflictSaveSection* local = _localSection.Get())
        localPick_ = local->OnSaveTypeSelected.Subscribe([this](SaveType side) { ProceedSaveSection(side); });
    if (UICloudSaveDataConflictSaveSection* cloud = _cloudSection.Get())
        cloudPick_ = cloud->OnSaveTypeSelected.Subscribe([this](SaveType side) { ProceedSaveSection(side); });
}

void UICloudSaveDataConflictPopUp::OnDisable() {
    localPick_ = {};
    cloudPick_ = {};
}

}  // namespace vexa
