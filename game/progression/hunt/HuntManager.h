// The level's manager of hunts: enters a hunt (pays its energy, copies its level, places the camps, builds the
// objectives, moves the player and the squad in), keeps the loot tally, handles deaths and revives, and brings the
// player home again. HuntState carries its flag and news to the parts below it.
#pragma once

#include <map>
#include <memory>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/HuntType.h"
#include "game/progression/hunt/HuntInfo.h"

namespace vexa {

class HuntLevel;
class HuntObjectiveTracker;
class IHuntScreens;
class ISpawnPointProvider;
class Minion;

class HuntManager : public engine::Component {
public:
    // The source of the entry's energy payment: "entered_hunt_" and the hunt's name in lower case.
    static std::string EntrySource(HuntType type);
    // How often, at most, the wallet reaches the disk while a hunt's loot comes in.
    static constexpr float kLootFlushInterval = 2.0f;

    // Installed by the interface while it is up; removal by another than the installed one does nothing.
    static void SetScreens(IHuntScreens* screens);
    static void RemoveScreens(IHuntScreens* screens);
    static IHuntScreens* Screens() { return _screens; }

    // Nothing while a hunt runs, or for a type without a level that makes a hunt level. The callers check the energy.
    void EnterHunt(HuntType type);
    // Ends the running hunt and brings the player and the squad home.
    void LeaveHunt();
    // The player asks to leave: the result panel, with the stay button while he is alive.
    void OnLeaveHunt();
    void OnPlayerDeath();
    // The death pop-up's revive (after its ad): once per entry, where the player lies.
    void OnRevive();

    HuntInfo GetHuntInfo(HuntType huntType) const;
    // Whether the game holds a level for that hunt at all.
    bool HasHuntLevel(HuntType huntType) const { return _huntLevels.count(huntType) != 0; }
    int GetHuntEntryCost(HuntType huntType) const { return GetHuntInfo(huntType).entryCost; }
    CurrencyType GetMainCurrencyForHuntType(HuntType huntType) const { return GetHuntInfo(huntType).mainLoot; }
    HuntLevel* GetActiveHuntLevel() const { return _activeHuntLevel.Get(); }
    // The level's spawn-point lookup for the hunt location.
    ISpawnPointProvider* ActiveHuntLevel() const;
    HuntType ActiveHuntType() const { return _activeHuntType; }
    // The resources gained since the running (or last) hunt level was loaded; the HUD and the result panel read it.
    const std::map<CurrencyType, int>& CollectedLoot() const { return _collectedLoot; }
    // The running hunt's objectives; null outside a hunt and while it loads.
    HuntObjectiveTracker* ObjectiveTracker() const { return _objectiveTracker.get(); }
    bool HuntCompleted() const { return _huntCompleted; }
    bool CanRevive() const { return _canRevive; }
    int MinionsDied() const { return _minionsDied; }
    // The fade-in before the level is copied.
    bool IsLoading() const { return static_cast<bool>(_loadRoutine); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void ResetForTests() { _screens = nullptr; }
    static void Reflect(engine::TypeBuilder<HuntManager>& t);

private:
    engine::Routine LoadHuntLevel(engine::Template& hunt, HuntType type);
    // Step 2 of the load, in one frame; false when the copy made no hunt level.
    bool CopyAndSetUpLevel(engine::Template& hunt, HuntType type);
    void AbandonFailedLoad(HuntType type);
    void OnAllObjectivesCompleted();
    void ShowLeaveScreen(bool canStayInHunt);
    void DestroyHuntLevel();
    void SubscribeHuntListeners();
    void UnsubscribeHuntListeners();
    void OnCurrencyModified(CurrencyType type, int amount);
    void OnMinionDied(Minion& minion);
    void OnMinionCreated(Minion& minion);
    void MoveMinionsToPlayer();
    void FlushLoot();

    std::map<HuntType, engine::Ref<engine::Template>> _huntLevels;
    std::map<HuntType, HuntInfo> _huntInfos;

    std::map<CurrencyType, int> _collectedLoot;
    engine::Ref<HuntLevel> _activeHuntLevel;
    HuntType _activeHuntType = HuntType::Meat;
    std::unique_ptr<HuntObjectiveTracker> _objectiveTracker;
    bool _huntCompleted = false;
    bool _canRevive = true;
    int _minionsDied = 0;
    bool _listening = false;
    engine::RoutineHandle _loadRoutine;
    // Loot gained since the wallet last reached the disk, and the time since then.
    bool _unflushedLoot = false;
    float _sinceLootFlush = 0.0f;

    static IHuntScreens* _screens;
};

}  // namespace vexa
