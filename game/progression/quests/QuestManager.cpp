/*
 * Runs the quest chain one quest at a time. SetupNextQuest retires the current processor and
 * starts a routine that waits for cinematics and level loading, builds the next processor, raises
 * QuestStarted, runs the fail-safes and helpers, and then attaches the handlers. A claim returns
 * through OnQuestClaimed, which records it, raises QuestClaimed and begins the next set-up. Init
 * has to come before StartGame, because without a save record no quest is created.
 */
#include "game/progression/quests/QuestManager.h"

#include "engine/core/Saturating.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/actors/cinematics/CinematicPlayer.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/QuestsDatabase.h"
#include "game/core/config/quests/CollectItemQuest.h"
#include "game/core/config/quests/ConstructBuildingQuest.h"
#include "game/core/config/quests/HaveResourcesQuest.h"
#include "game/core/config/quests/PayResourceAtConstructionQuest.h"
#include "game/core/config/quests/ReachBreakPowerQuest.h"
#include "game/core/config/quests/ReachEvolutionQuest.h"
#include "game/core/config/quests/ReachGearPowerQuest.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/CurrencySources.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/save/QuestSave.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingActionRequirement.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/quests/QuestProcessor.h"
#include "game/progression/quests/QuestProcessorFactory.h"
#include "game/progression/quests/guidance/QuestArrowHelper.h"
#include "game/progression/quests/guidance/QuestPointerHelper.h"
#include "game/progression/quests/processors/ClearBreakablesQuestProcessor.h"
#include "game/progression/quests/processors/DestroyBreakableQuestProcessor.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<QuestManager> registrar("QuestManager");
const engine::ProcessReset reset{[] { QuestManager::ResetForTests(); }};
}  // namespace

// These are references to the events in QuestEvents, so code that subscribes there hears this
// manager without including it.
engine::Event<QuestProcessor*>& QuestManager::QuestStarted = QuestEvents::QuestStarted;
engine::Event<QuestProcessor*>& QuestManager::QuestProgressed = QuestEvents::QuestProgressed;
engine::Event<QuestProcessor*>& QuestManager::QuestClaimed = QuestEvents::QuestClaimed;

QuestManager::QuestManager() = default;

QuestManager::~QuestManager() {
    // Repeats the steps of OnDestroy for a manager destructed without that call. After both have
    // run, Dispose has reached the same processor twice, so processors must tolerate a repeated
    // Dispose.
    DetachFromCurrent();
    if (_currentQuest) _currentQuest->Dispose();
    vexa::Player::BreakPowerGained.Remove(this, &QuestManager::CheckRevealCurrentQuestTarget);
}

void QuestManager::Init(vexa::Player* player, QuestSave& save) {
    _player = player;
    _questSave = save;
    // Expired quests are claimed here, before StartGame looks for an unclaimed one, so the chain
    // does not return to them.
    ClaimExpiredQuests();
    // Removing before adding keeps a repeated Init from leaving two handlers, which would show the
    // quest target twice for one gain.
    vexa::Player::BreakPowerGained.Remove(this, &QuestManager::CheckRevealCurrentQuestTarget);
    vexa::Player::BreakPowerGained.Add(this, &QuestManager::CheckRevealCurrentQuestTarget);
}

void QuestManager::StartGame() {
    SetupNextQuest();
}

void QuestManager::DebugResetQuest() {
    // Clears no claims itself; the set-up picks again from whatever the save record holds by then.
    SetupNextQuest();
    (void)Save::Instance().SaveAll();
}

void QuestManager::OnDestroy() {
    DetachFromCurrent();
    if (_currentQuest) _currentQuest->Dispose();
    vexa::Player::BreakPowerGained.Remove(this, &QuestManager::CheckRevealCurrentQuestTarget);
}

void QuestManager::SetupNextQuest() {
    // The handlers come off before Dispose, so nothing the processor raises while shutting down is
    // forwarded or taken for a claim.
    DetachFromCurrent();
    // Kept as the current quest until the routine replaces it: the banner may still read it.
    if (_currentQuest) _currentQuest->Dispose();
    // Markers of a quest that is replaced without completing (a reset, a quest complete at once) would otherwise
    // stay and point at its targets under the next quest.
    StopQuestHelpers();
    // A set-up still waiting for a cinematic or a load is cancelled, so two routines can never
    // both install a processor.
    if (_setupQuestRoutine) StopRoutine(_setupQuestRoutine);
    _setupQuestRoutine = {};
    _setupQuestRoutine = StartRoutine(SetupQuestRoutine());
}

engine::Routine QuestManager::SetupQuestRoutine() {
    co_await engine::WaitWhile([] { return CinematicPlayer::IsPlaying(); });
    // Yields even when no cinematic plays, so the caller of SetupNextQuest finishes and the
    // routine handle is stored before the next quest is built.
    co_await engine::NextFrame{};
    // A claim that loads or swaps a raid scene has started that load already: the next quest's objects must have
    // registered before its processor looks for them.
    co_await engine::WaitWhile([] {
        const ILevelServices* level = The::TryLevelServices();
        return level != nullptr && level->IsLoading();
    });

    QuestSave* save = _questSave.Get();
    // Chosen only after the waits, from the claims and progress as they stand at this point.
    std::unique_ptr<QuestProcessor> processor = save != nullptr ? CreateCurrentQuest(*save) : nullptr;
    if (processor == nullptr) {
        // The chain is finished: no quest and no QuestStarted.
        _currentQuest.reset();
        _setupQuestRoutine = {};
        co_return;
    }
    // Levels count from one: with 4 quests claimed this reports 5. OnQuestClaimed reads the count
    // after adding its own claim, so the matching completion reports 5 as well.
    AnalyticsEvents::LevelStart(ClaimedQuestsCount() + 1);
    // Destroys the previous processor, which was already disposed. A pointer received from an
    // earlier quest event must not be used past this point.
    _currentQuest = std::move(processor);
    CheckPlayCinematic(QuestCinematicPlayback::OnQuestStart);
    co_await engine::WaitWhile([] { return CinematicPlayer::IsPlaying(); });

    QuestStarted.Raise(_currentQuest.get());
    // Runs before the helpers because a grant may complete the quest at once, and RunQuestHelpers
    // then shows no markers for it.
    CheckCantCompleteCurrentQuest();
    RunQuestHelpers();
    // Last: what the processor raised while it was being set up (a quest complete at once, a fail-safe grant) is not
    // forwarded.
    if (QuestProcessor* current = _currentQuest.get()) {
        current->Progressed.Add(this, &QuestManager::OnQuestProgress);
        current->Claimed.Add(this, &QuestManager::OnQuestClaimed);
        current->Completed.Add(this, &QuestManager::OnQuestCompleted);
        _attached = true;
    }
    _setupQuestRoutine = {};
}

// Builds the first quest that can be set up: the one with saved progress is tried first, then the
// unclaimed ones in chain order. With A claimed out of A, B, C, D and progress saved on C, the
// order is C, B, D. Null means that there is no chain, that no unclaimed quest is left, or that
// none of them could be built.
std::unique_ptr<QuestProcessor> QuestManager::CreateCurrentQuest(QuestSave& save) {
    const QuestsDatabase* chain = Chain();
    if (chain == nullptr) return nullptr;
    std::vector<const Quest*> candidates;
    // A counter of a quest already claimed (a record copied at the moment of its claim) would play it again.
    const vexa::QuestProgress* saved = save.QuestProgress();
    if (saved != nullptr && !save.IsQuestClaimed(saved->Id())) {
        if (const Quest* quest = chain->GetQuest(saved->Id())) candidates.push_back(quest);
    }
    for (const auto& quest : chain->Quests()) {
        if (quest == nullptr || save.IsQuestClaimed(quest->Id())) continue;
        // A quest resumed from saved progress sits at the front, so comparing with the front alone
        // keeps it from being tried twice.
        if (candidates.empty() || candidates.front() != quest.get()) candidates.push_back(quest.get());
    }
    for (const Quest* quest : candidates) {
        if (auto processor = QuestProcessorFactory::CreateQuestProcessor(*quest, save, _player.Get())) return processor;
        // Left unclaimed and tried again at the next set-up: content that gains its object or kind picks it up.
        engine::Log::Warning("QuestManager: the quest \"" + quest->Id() +
                                 "\" cannot be set up (its kind has no processor, or its world object is missing); the "
                                 "chain goes on with the next quest.",
                             this);
    }
    return nullptr;
}

void QuestManager::DetachFromCurrent() {
    // Handlers are attached only at the end of a set-up, so an earlier or repeated call has
    // nothing to remove.
    if (!_attached) return;
    if (QuestProcessor* current = _currentQuest.get()) {
        current->Progressed.Remove(this, &QuestManager::OnQuestProgress);
        current->Claimed.Remove(this, &QuestManager::OnQuestClaimed);
        current->Completed.Remove(this, &QuestManager::OnQuestCompleted);
    }
    _attached = false;
}

void QuestManager::OnQuestProgress(QuestProcessor* processor) {
    QuestProgressed.Raise(processor);
    Save::Instance().SaveData<QuestSave>();
}

void QuestManager::OnQuestCompleted(QuestProcessor*) {
    // Markers disappear as soon as the quest is completed, without waiting for the claim.
    StopQuestHelpers();
    CheckPlayCinematic(QuestCinematicPlayback::OnQuestComplete);
}

void QuestManager::OnQuestClaimed(QuestProcessor* processor) {
    QuestSave* save = _questSave.Get();
    if (processor == nullptr || save == nullptr) return;
    // Recorded before the analytics call and the event, so the reported count and whatever
    // listeners query already include this quest.
    save->ClaimQuest(processor->Quest().Id());
    AnalyticsEvents::LevelComplete(ClaimedQuestsCount());
    CheckPlayCinematic(QuestCinematicPlayback::OnQuestClaim);
    QuestClaimed.Raise(processor);
    // The listeners may have gone with the store's reload; read the record again.
    if (QuestSave* now = _questSave.Get()) now->ResetQuestProgress();
    // The processor is still inside its own Claimed event here. SetupNextQuest disposes it but
    // leaves it allocated, and the routine replaces it a frame later at the earliest, so the raise
    // returns into a live object.
    SetupNextQuest();
    (void)Save::Instance().SaveAll();
}

void QuestManager::CheckPlayCinematic(QuestCinematicPlayback playback) {
    const QuestProcessor* current = _currentQuest.get();
    // Callers pass the moment they stand for, and the cinematic plays only at the one the quest is
    // authored with. The DontPlay test below matters when that value itself is passed, since it
    // would match a quest without a cinematic.
    if (current == nullptr || current->Quest().CinematicPlayback() != playback) return;
    if (playback == QuestCinematicPlayback::DontPlay) return;
    CinematicPlayer::Play(current->Quest().Cinematic());
}

void QuestManager::RunQuestHelpers() {
    QuestProcessor* current = _currentQuest.get();
    if (current == nullptr || current->IsCompleted()) return;
    if (current->Quest().ShowPointer()) {
        if (QuestPointerHelper* pointer = _pointerHelper.Get()) pointer->Show(*current);
    }
    if (current->Quest().ShowFloatingArrow()) {
        if (QuestArrowHelper* arrow = _arrowHelper.Get()) arrow->Show(*current);
    }
    if (current->Quest().PanCamera()) current->OnQuestInitialCameraReveal();
}

void QuestManager::StopQuestHelpers() {
    if (QuestPointerHelper* pointer = _pointerHelper.Get()) pointer->Stop();
    if (QuestArrowHelper* arrow = _arrowHelper.Get()) arrow->Stop();
}

void QuestManager::CheckRevealCurrentQuestTarget() {
    // More break power may open the breakable the quest is about: show it again.
    QuestProcessor* current = _currentQuest.get();
    // A dynamic_cast of a null pointer gives null, so having no current quest needs no check of
    // its own. Other kinds of quest ignore the gain.
    if (dynamic_cast<DestroyBreakableQuestProcessor*>(current) != nullptr ||
        dynamic_cast<ClearBreakablesQuestProcessor*>(current) != nullptr)
        current->OnQuestSelection();
}

// Picks the fail-safe by the quest's concrete class, so that a quest does not stall when nothing
// in the level yields what it needs. Break power, evolution and gear power quests are checked
// through the construction cost of a fixed building type. Quest classes not listed here get no
// grant.
void QuestManager::CheckCantCompleteCurrentQuest() {
    const QuestProcessor* current = _currentQuest.get();
    if (current == nullptr) return;
    const Quest& quest = current->Quest();
    if (const auto* item = dynamic_cast<const CollectItemQuest*>(&quest)) {
        ItemFailSafe(item->ItemType(), quest.Requirement(), true);
    } else if (const auto* have = dynamic_cast<const HaveResourcesQuest*>(&quest)) {
        ResourceFailSafe(have->Type(), quest.Requirement(), have->onlyCountNewPickups);
    } else if (const auto* pay = dynamic_cast<const PayResourceAtConstructionQuest*>(&quest)) {
        ItemFailSafe(pay->ResourceType(), quest.Requirement(), true);
    } else if (const auto* construct = dynamic_cast<const ConstructBuildingQuest*>(&quest)) {
        BuildingFailSafe(construct->BuildingType());
    } else if (dynamic_cast<const ReachBreakPowerQuest*>(&quest) != nullptr) {
        BuildingFailSafe(BuildingType::BreakPowerStation);
    } else if (dynamic_cast<const ReachEvolutionQuest*>(&quest) != nullptr) {
        BuildingFailSafe(BuildingType::EvolutionStation);
    } else if (dynamic_cast<const ReachGearPowerQuest*>(&quest) != nullptr) {
        BuildingFailSafe(BuildingType::GearArmory);
    }
}

bool QuestManager::CanTellSources() const {
    if (CurrencySources::HasFinder()) return true;
    // Without the lookup a source cannot be ruled out, and granting would hand out every quest's amount.
    engine::Log::WarningOnce("QuestManager.noCurrencySources",
                             "QuestManager: no currency-source lookup is installed, so the quest fail-safes grant "
                             "nothing.",
                             this);
    return false;
}

void QuestManager::ItemFailSafe(CurrencyType type, int amount, bool subtractOwned) {
    if (!GameUtils::IsQuestItem(type) || !CanTellSources()) return;
    // With 5 required and 2 unreserved, 3 are missing, and those 3 are granted if no source is
    // found. Reserved amounts do not count as owned.
    const long long missing = static_cast<long long>(amount) - (subtractOwned ? Currencies::GetUnreserved(type) : 0);
    if (missing <= 0 || CurrencySources::GetClosestCurrencySourceTransform(type) != nullptr) return;
    Currencies::ModifyCurrency(type, engine::Saturating::Narrow<int>(missing), true);
}

// Unlike ItemFailSafe, this is not limited to quest items. When only new pickups count, what the
// player owns is no help and the full requirement is granted: for 10 required and 4 owned the
// grant is 10, otherwise 6.
void QuestManager::ResourceFailSafe(CurrencyType type, int requiredTotal, bool onlyNewPickups) {
    if (!CanTellSources()) return;
    if (CurrencySources::GetClosestCurrencySourceTransform(type) != nullptr) return;
    const long long missing =
        onlyNewPickups ? requiredTotal : static_cast<long long>(requiredTotal) - Currencies::GetUnreserved(type);
    if (missing > 0) Currencies::ModifyCurrency(type, engine::Saturating::Narrow<int>(missing), true);
}

// Covers the cost of a construction that is still open. A missing building, or one whose
// construction is inactive or has no requirements, gets nothing.
void QuestManager::BuildingFailSafe(BuildingType type) {
    Building* building = BuildingManager::GetBuilding(type);
    if (building == nullptr) return;
    BuildingAction* construction = nullptr;
    for (const auto& ref : building->GetAllActions()) {
        BuildingAction* action = ref.Get();
        // Comparing typeid accepts exactly BuildingConstructionAction; a dynamic_cast would also
        // let derived actions through.
        if (action != nullptr && action->CurrentState() != BuildingAction::State::Inactive &&
            typeid(*action) == typeid(BuildingConstructionAction)) {
            construction = action;
            break;
        }
    }
    const BuildingActionRequirement* requirement =
        construction != nullptr ? construction->GetActionRequirements() : nullptr;
    // CanTellSources is asked last, so its warning is logged only when there is a cost to look at.
    if (requirement == nullptr || !CanTellSources()) return;
    for (const Loot& entry : requirement->loot) {
        if (!GameUtils::IsQuestItem(entry.type)) continue;
        const long long missing = static_cast<long long>(entry.amount) - Currencies::GetUnreserved(entry.type);
        // An entry that has been paid in part is left alone. With 5 wanted and 2 held, 3 are
        // granted while nothing is paid, and none once a single unit has been.
        if (construction->GetResourcePaidAmount(entry.type) > 0 || missing <= 0) continue;
        if (CurrencySources::GetClosestCurrencySourceTransform(entry.type) != nullptr) continue;
        const int grant = engine::Saturating::Narrow<int>(missing);
        AnalyticsEvents::LogCurrencyModified(entry.type, grant, "rewarded_as_failsafe");
        Currencies::ModifyCurrency(entry.type, grant, true);
    }
}

// Marks expirable quests the player has moved past as claimed. If the highest claimed index is 4,
// quests 0 to 3 are checked; with no claims the index is -1 and the loop does not run.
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

// Compares the index with the number of claims, not with the position of the current quest. Index
// 7 with 5 claims gives 2, and the result turns negative once the claims exceed the index.
int QuestManager::QuestsRemainingUntilQuestIndex(int referenceQuestIndex) const {
    // In 64 bits: a reference index near the int limits must not overflow.
    const long long remaining = static_cast<long long>(referenceQuestIndex) - ClaimedQuestsCount();
    return engine::Saturating::Narrow<int>(remaining);
}

int QuestManager::HighestClaimedQuestIndex(const QuestSave& questSave) {
    const QuestsDatabase* chain = Chain();
    if (chain == nullptr) return -1;
    const auto& quests = chain->Quests();
    // Searched from the end, so the first hit is the highest index and gaps of unclaimed quests
    // before it do not matter.
    for (int i = static_cast<int>(quests.size()) - 1; i >= 0; --i) {
        if (questSave.IsQuestClaimed(quests[static_cast<size_t>(i)]->Id())) return i;
    }
    return -1;
}

// Goes strictly by chain order, so the result can differ from the running quest when that one was
// resumed from saved progress or when an earlier quest could not be set up.
std::optional<std::string> QuestManager::GetFirstNotCompletedQuestId() const {
    const QuestsDatabase* chain = Chain();
    const QuestSave* save = _questSave.Get();
    if (chain == nullptr || save == nullptr) return std::nullopt;
    for (const auto& quest : chain->Quests()) {
        if (!save->IsQuestClaimed(quest->Id())) return quest->Id();
    }
    return std::nullopt;
}

// Null while there are no resources; callers check for it and treat it as having no quests.
const QuestsDatabase* QuestManager::Chain() {
    GameResources* resources = The::TryResources();
    return resources != nullptr ? resources->QuestsDatabase() : nullptr;
}

void QuestManager::ResetForTests() {
    // The static events are references into QuestEvents, so resetting them is left to that class.
    QuestEvents::ResetForTests();
}

void QuestManager::Reflect(engine::TypeBuilder<QuestManager>& t) {
    t.Field("_pointerHelper", &QuestManager::_pointerHelper).Field("_arrowHelper", &QuestManager::_arrowHelper);
}

}  // namespace vexa
