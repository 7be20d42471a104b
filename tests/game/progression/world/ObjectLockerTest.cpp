// Gates over game starts: each kind opens once from the saved state or from its event, shows its locked state only
// when it starts locked, and never opens twice.
#include "game/progression/world/ObjectLocker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "tests/game/progression/breakables/BreakableFixture.h"

namespace vexa::test {

// Notes what a gate's event lists do.
class GateRecorder : public engine::Component {
public:
    int before = 0;
    int after = 0;
    void Before() { ++before; }
    void After() { ++after; }
    static void Reflect(engine::TypeBuilder<GateRecorder>& t) {
        t.Method("Before", &GateRecorder::Before).Method("After", &GateRecorder::After);
    }
};

namespace {

const engine::TypeRegistrar<GateRecorder> registrar("GateRecorder");

// Object `id`: a locker of `kind` with the given fields whose event lists call its recorder.
std::string Gate(int id, const std::string& kind, const std::string& fields) {
    const std::string n = std::to_string(id);
    return R"({"id": )" + n + R"(, "name": "Gate)" + n + R"(", "components": [{"type": "GateRecorder"}, {"type": ")" +
           kind + R"(", "fields": {)" + fields + R"(, "_beforeCompletion": [{"object": )" + n +
           R"(, "component": "GateRecorder", "method": "Before"}], "_afterCompletion": [{"object": )" + n +
           R"(, "component": "GateRecorder", "method": "After"}]}}]})";
}

class ObjectLockerTest : public BreakableFixture {
protected:
    // As the level does after its scenes load.
    static void InitLockers() {
        for (ObjectLocker* locker : WorldObjectRegistry::Instance()->GetObjectLockers())
            locker->Init();
    }
    static GateRecorder& Recorder(int index) {
        return *WorldObjectRegistry::Instance()
                    ->GetObjectLockers()[static_cast<size_t>(index)]
                    ->GetComponent<GateRecorder>();
    }
    static PlayerSave& Stats() { return *Save::Instance().GetData<PlayerSave>(); }
};

TEST_F(ObjectLockerTest, AStatGateOpensFromTheSavedStatOrWhenTheStatRisesAndOnlyOnce) {
    struct Kind {
        const char* type;
        const char* field;
        std::function<void(int)> set;
        engine::Event<>& gained;
    };
    const Kind kinds[] = {
        {"ObjectLockerByBreakPower", "_breakPower", [](int v) { Stats().SetBreakPower(v); }, Player::BreakPowerGained},
        {"ObjectLockerByEvolution", "_evolution", [](int v) { Stats().SetEvolution(v); }, Player::EvolutionGained},
        {"ObjectLockerByGearPower", "_gearPower", [](int v) { Stats().SetGearPower(v); }, Player::GearPowerGained},
        {"ObjectLockerBySquadPower", "_squadPower", [](int v) { Stats().SetSquadPower(v); }, Player::SquadPowerChanged},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.type);
        const std::string scene = Scene({Gate(1, k.type, std::string("\"") + k.field + "\": 3")});
        // Saved at the threshold: open at the start, never shown locked.
        StartRun(scene);
        k.set(3);
        InitLockers();
        EXPECT_EQ(Recorder(0).before, 0);
        EXPECT_EQ(Recorder(0).after, 1);

        // Below it: locked at the start, open when the stat gets there, and only then.
        StartRun(scene);
        k.set(2);
        InitLockers();
        InitLockers();  // the interface asks again
        EXPECT_EQ(Recorder(0).after, 0);
        k.gained.Raise();
        EXPECT_EQ(Recorder(0).after, 0);
        k.set(3);
        k.gained.Raise();
        EXPECT_EQ(Recorder(0).after, 1);
        k.set(4);
        k.gained.Raise();
        InitLockers();
        EXPECT_EQ(Recorder(0).after, 1);
        EXPECT_EQ(Recorder(0).before, 2);
        // It listened once, however often it was set up.
        EXPECT_EQ(k.gained.Count(), 1);
    }
}

TEST_F(ObjectLockerTest, ABreakableGateOpensWhenItsBreakableBreaksAndStaysOpenAtTheNextStart) {
    const std::string scene =
        Scene({Crate(1, "crate-1", R"("_questObjectId": 3)"), Gate(2, "ObjectLockerByBreakable", R"("_objectId": 3)"),
               Gate(3, "ObjectLockerByBreakable", R"("_objectId": 5)")});
    std::vector<BreakableObject*> roots = StartRun(scene);
    InitLockers();
    EXPECT_EQ(Recorder(0).before, 1);
    EXPECT_EQ(Recorder(0).after, 0);
    // No breakable has id 5: nothing holds that gate.
    EXPECT_EQ(Recorder(1).before, 0);
    EXPECT_EQ(Recorder(1).after, 1);
    roots[0]->TakeDamage(AttackInfo(1000, attacker));
    EXPECT_EQ(Recorder(0).after, 1);

    StartRun(scene);
    InitLockers();
    EXPECT_EQ(Recorder(0).before, 0);
    EXPECT_EQ(Recorder(0).after, 1);
}

TEST_F(ObjectLockerTest, AQuestGateOpensWhenItsQuestIsClaimedAndOneWithoutAQuestSaysSo) {
    const std::string scene = Scene({Gate(1, "ObjectLockerByQuest", R"("_quest": {"_id": "bridge", "_index": 4})"),
                                     Gate(2, "ObjectLockerByQuest", R"("_quest": {"_id": ""})")});
    StartRun(scene);
    InitLockers();
    EXPECT_EQ(Recorder(0).before, 1);
    Save::Instance().GetData<QuestSave>()->ClaimQuest("other");
    QuestEvents::QuestClaimed.Raise(nullptr);
    EXPECT_EQ(Recorder(0).after, 0);
    Save::Instance().GetData<QuestSave>()->ClaimQuest("bridge");
    QuestEvents::QuestClaimed.Raise(nullptr);
    EXPECT_EQ(Recorder(0).after, 1);
    EXPECT_EQ(Recorder(1).after, 0);
    bool named = false;
    for (const std::string& m : Logged(engine::LogType::Error))
        named = named || m.find("ObjectLockerByQuest Gate2") != std::string::npos;
    EXPECT_TRUE(named);

    StartRun(scene);
    InitLockers();
    EXPECT_EQ(Recorder(0).before, 0);
    EXPECT_EQ(Recorder(0).after, 1);
}

}  // namespace
}  // namespace vexa::test
